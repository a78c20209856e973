/*
 * Turns a share of the remaining angle towards the target each frame.
 */
#include "presentation/player_camera.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine.h"

namespace lr {

void PlayerCamera::update() {
    if (!target) return;
    const glm::vec3 from = transform().position();
    const glm::vec3 to = target->transform().position();
    // A zero-length direction cannot be normalized.
    if (glm::length(to - from) < 1e-5f) return;
    const glm::quat look = glm::quatLookAtLH(glm::normalize(to - from), glm::vec3(0, 1, 0));
    // At 60 frames a second this is 0.1; the clamp stops long frames overshooting.
    const float share = std::clamp(smooth1 * time().deltaTime, 0.0f, 1.0f);
    transform().setRotation(glm::normalize(glm::lerp(transform().rotation(), look, share)));
}

}  // namespace lr
