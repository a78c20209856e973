/*
 * Places the camera in the late update: x and y ease to their goals, while z is set outright so
 * the depth does not lag behind a fast target. The sign of the target's z chooses between the
 * start-line pose and the chase.
 */
#include "presentation/camera_follow.h"

#include "platform/core/engine.h"
#include "presentation/camfollow.h"
#include "presentation/ease_toward.h"

namespace lr {
namespace {
constexpr float kPlaceRate = 5.0f;
constexpr float kTurnRate = 1.0f;
}  // namespace

void CameraFollow::start() {
    instace = this;
}

void CameraFollow::onDestroy() {
    if (instace == this) instace = nullptr;
}

void CameraFollow::lateUpdate() {
    if (!target) return;
    const float dt = time().deltaTime;
    Transform& t = transform();
    const glm::vec3 goal = target->transform().position();
    const glm::vec3 now = t.position();
    const glm::vec3 angles = t.eulerAngles();
    if (goal.z < 0) {
        // The target's x and y are ignored here: the goal is x 0 and y `height`, and the pitch is
        // set without easing.
        t.setPosition({easeToward(now.x, 0.0f, kPlaceRate, dt),
                       easeToward(now.y, height, kPlaceRate, dt), distance});
        t.setEulerAngles({angle, angles.y, angles.z});
        return;
    }
    t.setPosition({easeToward(now.x, goal.x, kPlaceRate, dt),
                   easeToward(now.y, goal.y + height, kPlaceRate, dt), goal.z + distance});
    // Euler angles come back in 0..360; ease each the short way.
    const float yaw = angles.y + camfollow::shortestTurn(angles.y, 0) * easeShare(kTurnRate, dt);
    // From 350 to an angle of 15 the short turn is +25, so a 0.02 s step at rate 1 gives 350.5.
    const float pitchNow =
        angles.x + camfollow::shortestTurn(angles.x, angle) * easeShare(kTurnRate, dt);
    t.setEulerAngles({pitchNow, yaw, angles.z});
}

}  // namespace lr
