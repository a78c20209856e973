#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class MeshRenderer;
class TextMesh;

/// The parts of a level tile on the level pages: its name and score texts and the player's
/// picture with its frame. The pages fill them; the tile does nothing of its own.
class LevelTile : public Component {
public:
    Ref<TextMesh> _name;
    Ref<TextMesh> _score;
    Ref<MeshRenderer> _profilePic;
    Ref<MeshRenderer> _profilePicBG;

    std::string typeName() const override { return "LevelTile"; }
};

}  // namespace lr
