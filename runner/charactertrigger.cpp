#include "runner/charactertrigger.h"

#include "platform/core/game_object.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace lr {

void Charactertrigger::onCollisionEnter(const Collision& collision) {
    if (!collision.gameObject().compareTag("Player")) return;
    transform().setPosition(kOutOfTheWay);
    // The rider's hit would otherwise send it flying from there, and away from where the
    // track drops it next.
    if (Rigidbody* body = gameObject().getComponent<Rigidbody>()) body->setVelocity(glm::vec3(0));
}

}  // namespace lr
