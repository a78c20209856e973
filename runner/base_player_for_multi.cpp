/*
 * Stops a rider for good at the finish and places it where a sync says.
 */
#include "runner/base_player_for_multi.h"

#include <glm/geometric.hpp>

#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"

namespace lr {

void BasePlayerForMulti::StopAtFinish() {
    Isstop = true;
    if (Rigidbody* body = gameObject().getComponent<Rigidbody>()) {
        body->setVelocity(glm::vec3(0.0f));
        engine().destroy(*body);
    }
}

float BasePlayerForMulti::syncTo(const glm::vec3& position, int lane) {
    // Measured before the move, or it would be zero: from z 10 to 13 gives 3.
    const float moved = glm::length(position - transform().position());
    transform().setPosition(position);
    currentIndex = lane;
    return moved;
}

}  // namespace lr
