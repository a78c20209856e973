/*
 * Adds gravity into a fall speed until the object reaches its rest height, and turns it about y
 * every frame, falling or not.
 */
#include "course/power_up_fall.h"

#include <algorithm>
#include <cmath>
#include <glm/vec3.hpp>

#include "platform/core/engine.h"

namespace lr {

void PowerUpFall::update() {
    const float dt = time().deltaTime;
    glm::vec3 p = transform().position();
    if (p.y > restHeight) {
        fallSpeed_ += gravity * dt;
        // The clamp lands it exactly on restHeight, so the next frame takes the other branch and
        // clears the speed for a later drop.
        p.y = std::max(restHeight, p.y - fallSpeed_ * dt);
        transform().setPosition(p);
    } else {
        fallSpeed_ = 0;
    }
    turned_ = std::fmod(turned_ + turnPerSecond * dt, 360.0f);
    transform().setEulerAngles({0, turned_, 0});
}

}  // namespace lr
