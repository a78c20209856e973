/*
 * Switches a pick-up's rigidbody between simulated and kinematic; a pick-up without one is left as
 * it is.
 */
#include "runner/pickup_motion.h"

#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"

namespace lr {

void letPhysicsMove(GameObject& pickup) {
    if (Rigidbody* body = pickup.getComponent<Rigidbody>()) {
        body->setIsKinematic(false);
        body->wakeUp();
    }
}

void holdStill(GameObject& pickup) {
    if (Rigidbody* body = pickup.getComponent<Rigidbody>()) {
        // Stopped first, while the body is still simulated.
        body->setVelocity(glm::vec3(0.0f));
        body->setIsKinematic(true);
    }
}

}  // namespace lr
