#include "platform/core/engine.h"
#include "runner/player.h"
#include "runner/run_record.h"

namespace lr {

void Player::ContinueAfterCrash(float shieldSeconds) {
    Iscrashed = false;
    RunRecord::last().crashed = false;
    Isshield = true;
    if (Shieldobj) Shieldobj->setActive(true);
    applyCollisionRules();
    cancelInvoke("Makeshielddisable");
    invoke("Makeshielddisable", shieldSeconds);
    showPowerBar("Shield", shieldSeconds);
    // The respawn goes to the last save point's depth, which may lie on a piece the track has
    // already moved ahead; the last ground point is on the road under the rider.
    Respawnpoint.z = PositionGrnd.z;
    if (Gameoverpanel) Gameoverpanel->setActive(false);
    Makecamtriggerfalse();
    engine().setTimeScale(1);
}

}  // namespace lr
