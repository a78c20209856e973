#pragma once

#include "platform/core/component.h"

namespace lr {

/// A vehicle's wheel as its suspension sees it: the object's position is the wheel's centre at
/// rest, its up axis the suspension's. The vehicle's code sets how fast it spins and how far it
/// steers; wheelalignment puts the drawn wheel where the ground holds it.
class WheelCollider : public Component {
public:
    /// World units the wheel may drop below its centre.
    float suspensionDistance = 0.3f;
    float radius = 0.5f;
    /// Revolutions per minute, and the steering angle in degrees.
    float rpm = 0;
    float steerAngle = 0;

    std::string typeName() const override { return "WheelCollider"; }
};

}  // namespace lr
