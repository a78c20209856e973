#pragma once

#include "platform/core/component.h"

namespace lr {

/// A trigger over a wall that only a ramp's launch gets the rider across: the rider passing
/// through it in a launch has cleared the obstacle, which counts for a jump mission.
class Obstaclecleared : public Component {
public:
    /// A rider's several colliders entering together count once.
    static constexpr double kOncePer = 1.0;

    std::string typeName() const override { return "Obstaclecleared"; }
    void onTriggerEnter(Collider& other) override;

private:
    double lastCounted_ = -1e9;  ///< game time
};

}  // namespace lr
