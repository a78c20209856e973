#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace lr {

/// Makes a menu button give under the finger: a press on it squeezes it and lets it spring
/// back. A button still moving from its own tweens is left alone, so feedback never fights
/// the screen's animations.
class PressFeedback : public Component {
public:
    static constexpr float kSqueeze = 0.8f;
    static constexpr float kSeconds = 0.35f;

    void update() override;
    std::string typeName() const override { return "PressFeedback"; }
};

}  // namespace lr
