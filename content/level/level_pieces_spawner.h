#pragma once

#include "platform/core/component.h"

namespace lr {

/// Places the level read last once the scene that shows it has loaded: on its first frame it
/// asks the level store to spawn the pieces, and records how many came for the summary. A
/// scene loaded again (Replay) places the same level again. Without a level read, nothing.
class LevelPiecesSpawner : public Component {
public:
    std::string typeName() const override { return "LevelPiecesSpawner"; }
    void start() override;
};

}  // namespace lr
