#pragma once

#include <string>

#include "platform/core/component.h"

namespace lr {

/// Press feedback for a tappable object: when the pointer goes down on it, it springs back
/// from a squeeze (`scale`: 0.8 of its width and height, depth 0.5), from half opacity
/// (`fade`) and from 0.1 lower (`posY`), each over 0.5 s. An object still tweening, from an
/// earlier press or its own screen's motion, gives no new feedback.
class OnMouseDownEffect : public Component {
public:
    static constexpr float kSqueeze = 0.8f;
    static constexpr float kSqueezeDepth = 0.5f;
    static constexpr float kSeconds = 0.5f;
    /// How far the taps reach from the camera, world units.
    static constexpr float kReach = 1000.0f;

    bool scale = true;
    bool fade = false;
    bool posY = false;

    std::string typeName() const override { return "OnMouseDownEffect"; }
    void update() override;
    /// The pointer went down on this object: the feedback, unless it is tweening.
    void press();
};

}  // namespace lr
