/*
 * Each update eases the yaw, places the camera on the orbit along it, eases the height and then
 * faces the target.
 */
#include "presentation/camfollow.h"

#include <cmath>

#include "platform/core/engine.h"
#include "presentation/ease_toward.h"

namespace lr {

float camfollow::shortestTurn(float currentYaw, float wantedYaw) {
    // fmod keeps the sign of the difference, so negatives are lifted by 360 first: 350 to 10 gives
    // -340, then 20; 10 to 350 gives 340, then -20.
    float d = std::fmod(wantedYaw - currentYaw, 360.0f);
    if (d < 0) d += 360.0f;
    return d > 180.0f ? d - 360.0f : d;
}

void camfollow::start() {
    angle = 0;
    lookTarget = engine().find("Lookcam");
}

void camfollow::update() {
    if (!lookTarget) return;
    const float dt = time().deltaTime;
    Transform& t = transform();
    const Transform& target = lookTarget->transform();
    const float current = t.eulerAngles().y;
    const float turn = shortestTurn(current, target.eulerAngles().y - angle);
    const float yaw = current + turn * easeShare(rotationDamping, dt);
    const float heightBefore = t.position().y;

    const glm::vec3 forward = Transform::fromEuler({0, yaw, 0}) * glm::vec3(0, 0, 1);
    // The forward vector is level, so orbitDistance is horizontal.
    glm::vec3 p = target.position() - forward * orbitDistance;
    p.y = easeToward(heightBefore, target.position().y + height, heightDamping, dt);
    t.setPosition(p);
    t.lookAt(target.position());
}

}  // namespace lr
