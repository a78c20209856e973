/*
 * Each physics step makes two moves in turn: a pull at 0.5 per second towards a fixed point, then
 * one at `smooth` per second that starts where the first ended. The turn comes last, from the new
 * position.
 */
#include "presentation/camera.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine.h"
#include "platform/ui/gui.h"
#include "presentation/ease_toward.h"

namespace lr {

void camera::fixedUpdate() {
    const float dt = time().fixedDeltaTime;
    Transform& t = transform();
    t.setPosition(easeToward(t.position(), wheelsOffGround ? kAirPoint : kGroundPoint, 0.5f, dt));
    if (!player) return;
    const glm::vec3 to = player->transform().position();
    t.setPosition(easeToward(t.position(), to + relCameraPos, smooth, dt));
    // A near-zero vector has no usable direction, so the rotation is kept.
    if (glm::length(to - t.position()) < 1e-5f) return;
    const glm::quat look = glm::quatLookAtLH(glm::normalize(to - t.position()), glm::vec3(0, 1, 0));
    t.setRotation(
        glm::normalize(glm::lerp(t.rotation(), look, std::clamp(smooth * dt, 0.0f, 1.0f))));
}

void camera::onGui() {
    Gui::button({100, 100, 50, 50}, "Lerp");
}

}  // namespace lr
