#pragma once

#include <string>

#include "platform/core/component.h"

namespace lr {

/// On the course's camera: the sky and fog turn to the theme of the segment ahead, blending
/// over a second or so as the rider rides into it, so each theme has its own light.
class ThemeSky : public Component {
public:
    /// How far ahead of the camera the theme is read: the stretch the player looks at.
    float lookAhead = 120.0f;
    /// Fraction of the way to the theme's colours covered each second.
    float blendPerSecond = 1.5f;

    std::string typeName() const override { return "ThemeSky"; }
    void start() override;
    void update() override;

private:
    void apply(int theme, float amount);
};

}  // namespace lr
