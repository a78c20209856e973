/*
 * Reports one jump to the mission when a collider of a rider in a launch enters the trigger.
 */
#include "runner/obstaclecleared.h"

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "runner/missionselection.h"
#include "runner/missiontarget.h"
#include "runner/player.h"

namespace lr {

void Obstaclecleared::onTriggerEnter(Collider& other) {
    const Player* rider = Player::Mee;
    if (!rider || !rider->Isjumper) return;
    const Transform& t = other.gameObject().transform();
    // Accepts the rider's own object or one below it, since its colliders may sit on children.
    if (&t != &rider->transform() && !t.isChildOf(rider->transform())) return;
    const double now = time().time;
    if (now - lastCounted_ < kOncePer) return;
    lastCounted_ = now;
    if (Missiontarget* missions = Missiontarget::Mee) missions->Collected(Missionselection::kJump);
}

}  // namespace lr
