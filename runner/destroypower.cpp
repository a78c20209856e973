/*
 * Parks the pick-up by moving its parent, on the rider's touch or when another component calls
 * Reset.
 */
#include "runner/destroypower.h"

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "runner/pickup_motion.h"

namespace lr {

void Destroypower::awake() {
    Mee = this;
}

void Destroypower::onDestroy() {
    if (Mee == this) Mee = nullptr;
}

void Destroypower::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("Player")) Reset();
}

void Destroypower::Reset() {
    Transform* pickup = transform().parent();
    if (!pickup) {
        log().write("Destroypower on " + gameObject().name() +
                    " has no parent to park; put it on a child trigger of the pick-up");
        return;
    }
    pickup->setPosition(kParkedAt);
    // Groundtrigger holds a landed pick-up still, so it must be released here to fall again at its
    // next drop.
    letPhysicsMove(pickup->gameObject());
}

}  // namespace lr
