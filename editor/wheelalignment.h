#pragma once

#include <optional>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class WheelCollider;

/// Puts a drawn wheel on its wheel collider every frame: one radius above the ground the
/// suspension reaches, or hanging at the full suspension distance when it reaches none, turned
/// by the steering and spun by the wheel's rpm. Main thread only.
class wheelalignment : public Component {
public:
    /// Set while the wheel touches no ground; the vehicle camera reads it.
    static inline bool isair = false;

    Ref<WheelCollider> corresponding;
    /// Degrees the wheel has spun so far.
    float spinAngle = 0;

    std::string typeName() const override { return "wheelalignment"; }
    void update() override;

private:
    std::optional<float> groundDistance(const WheelCollider& wheel) const;
};

}  // namespace lr
