/*
 * Places the camera in the late update, after taking any reset that Camcontrol has pending. The
 * reset is handled before the `following` test, so it is consumed even while following is off.
 */
#include "presentation/follow_camera.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "presentation/camcontrol.h"

namespace lr {

void FollowCamera::lateUpdate() {
    if (!target) target = engine().findWithTag("Player");
    if (!target) return;
    Camcontrol* control = Camcontrol::Mee;
    glm::vec3 rider = target->transform().position();
    if (control && control->resetPending) {
        rider = control->resetPoint;
        x_ = rider.x;
        control->resetPending = false;
    }
    if (control && !control->following) return;
    // Unscaled time keeps the easing independent of the time scale.
    const float share = std::clamp(time().unscaledDeltaTime * sideways, 0.0f, 1.0f);
    // The goal is 60% of the rider's x: at 5 the camera settles at 3.
    x_ += (rider.x * 0.6f - x_) * share;
    transform().setPosition({x_ + offset.x, rider.y + offset.y, rider.z + offset.z});
    transform().lookAt({x_ * 0.8f + lookAhead.x, rider.y + lookAhead.y, rider.z + lookAhead.z});
}

}  // namespace lr
