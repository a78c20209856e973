#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "platform/core/component.h"

namespace lr {

/// How the run display draws an icon or an effect flash object: a colour and a short caption.
/// The display draws the objects; this only says what they look like.
class HudIcon : public Component {
public:
    glm::vec4 colour{1.0f};
    std::string caption;

    std::string typeName() const override { return "HudIcon"; }
};

}  // namespace lr
