/*
 * Polls the rider's lead each frame and, on a winning draw, reactivates the coins before the
 * virtual afterRefill places the row.
 */
#include "runner/coinsvisiblecheck.h"

#include "platform/core/engine.h"
#include "runner/straight_rider.h"

namespace lr {

void coinsVisibleCheck::update() {
    if (!rider) {
        rider = findFollowedRider(engine());
        if (!rider) return;
    }
    // A row at z = 100 waits until the rider is beyond z = 250.
    if (rider->transform().position().z - kBehindRider <= transform().position().z) return;
    lastDraw = random().range(0, 2);
    if (lastDraw != 1) return;
    for (Transform* coin : transform().children()) coin->gameObject().setActive(true);
    afterRefill();
}

void coinsVisibleCheck::afterRefill() {
    const glm::vec3 p = transform().position();
    transform().setPosition({p.x, kRowHeight, p.z + kAhead});
}

}  // namespace lr
