/*
 * Each trigger-stay callback shifts the booster along z, so it works its way out of an overlap
 * over successive callbacks.
 */
#include "runner/booster.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "runner/straight_rider.h"

namespace lr {

void Booster::stepAhead() {
    glm::vec3 p = transform().position();
    p.z += kStepAhead;
    transform().setPosition(p);
}

void Booster::onTriggerStay(Collider& collider) {
    const GameObject& other = collider.gameObject();
    if (other.compareTag("Obstacle")) {
        stepAhead();
        if (StraightRider* rider = StraightRider::live()) rider->stopForward();
    }
    // An obstacle passes this test too: z = 100 becomes 120 above, then 140 here.
    if (!other.compareTag("Ground")) stepAhead();
}

}  // namespace lr
