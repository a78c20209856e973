#pragma once

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class Rigidbody;

/// Picks up a rigid body with the pointer: a press casts 100 units from the main camera and
/// remembers the first non-kinematic body it meets and how far away it is. Only with
/// `NeedMouseOver` set, while the pointer stays over that body and the drag button (the
/// pointer) is held, the body sits on the pointer's ray at that distance, on the axes the Keep
/// flags name. Main thread only.
class camnew10 : public Component {
public:
    static constexpr float kReach = 100.0f;

    bool NeedMouseOver = false;
    bool KeepXDistance = true;
    bool KeepYDistance = true;
    bool KeepZDistance = true;

    /// The body picked by the last press, or null.
    Rigidbody* picked() const { return picked_.get(); }
    float pickedDistance() const { return distance_; }

    std::string typeName() const override { return "camnew10"; }
    void update() override;

private:
    Ref<Rigidbody> picked_;
    float distance_ = 0;
};

}  // namespace lr
