/*
 * Steps the parent coin along z while the water overlap lasts, until a collision sets a flag that
 * nothing here clears.
 */
#include "runner/coincheck.h"

#include "platform/core/engine.h"
#include "platform/physics/collider.h"

namespace lr {

void CoinCheck::onTriggerStay(Collider& other) {
    if (Iscollided || !other.gameObject().compareTag("Fluid")) return;
    Transform* coin = transform().parent();
    if (!coin) {
        if (!warnedNoParent_) {
            log().write("CoinCheck on " + gameObject().name() +
                        " has no coin to move; put it on a child of the coin");
        }
        warnedNoParent_ = true;
        return;
    }
    // Overwrites x and y: a coin at (3, 5, 40) goes to (0, 0, 50).
    coin->setPosition({0, 0, coin->position().z + kStepAhead});
}

void CoinCheck::onCollisionEnter(const Collision& /*collision*/) {
    Iscollided = true;
}

}  // namespace lr
