#include <algorithm>

#include "game/run_choice.h"
#include "game/saved_keys.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/store_system.h"
#include "runner/help_controller.h"
#include "runner/leveltarget.h"
#include "runner/loopingtrack.h"
#include "runner/player.h"
#include "runner/run_layers.h"
#include "runner/run_record.h"
#include "services/ad_mediation_manager.h"

namespace lr {
namespace {
constexpr float kPowerdownVolume = 300;
constexpr float kLookBackVolume = 150;
constexpr float kRespawnRaise = 15.0f;
/// How far past the rim the rider fell from a respawn lane must have road: the longest hole
/// (35) and its far rim.
constexpr float kHoleReach = 45.0f;
/// Holes are 26 metres long or more, so road looked for every 5 metres cannot miss one.
constexpr float kRoadProbeStep = 5.0f;
constexpr float kRoadProbeHeight = 30.0f;
}  // namespace

// --- Speed steps ----------------------------------------------------------------------------

void Player::Speed1() {
    speed = Playervelocity = 15.0f;
}

void Player::Speed2() {
    cancelInvoke("Speed1");
    RiderEvents::tell(events.closedIn);
    setPose(kPoseRun);
    speed = Playervelocity = 45.0f;
}

void Player::Speed3() {
    cancelInvoke("Speed2");
    Isintro = false;
    RiderEvents::tell(events.upToSpeed);
}

// --- Power-up ends ----------------------------------------------------------------------------

void Player::Makeshielddisable() {
    Isshield = false;
    Isslide = false;
    if (Shieldobj) Shieldobj->setActive(false);
    applyCollisionRules();
    playSound(Powerdownsound, kPowerdownVolume);
}

void Player::Makemagnetfalse() {
    magnetEnabled = false;
    if (Magnetobj) Magnetobj->setActive(false);
}

void Player::Makedoublefalse() {
    Isdoublecoins = false;
}

void Player::Makefreezey() {
    if (Rigidbody* b = body()) b->setConstraints(kFreezePositionY | kFreezeRotation);
}

void Player::Makeboosterfalse() {
    Isbooster = false;
    boosterRunning_ = false;
    if (Boostereffect) Boostereffect->setActive(false);
    if (Boosterlines) Boosterlines->setActive(false);
    applyCollisionRules();
    if (Rigidbody* b = body()) {
        b->setUseGravity(true);
        b->setConstraints(kFreezeRotation);
    }
    setPose(kPoseRun);
    if (PhysicsWorld* w = physics()) w->setGravity(kGravity);
    if (Loopingtrack::Mee) Loopingtrack::Mee->HideSkyCoins();
    cancelInvoke("Revertback");
    speed = Playervelocity = speed * 0.5f;
    Pushdown();
    playSound(Powerdownsound, kPowerdownVolume);
    syncFlightChange();
}

void Player::Makejumperfalse() {
    Isjumper = false;
    // A ramp met while a booster flies ends the launch, not the flight.
    Isbooster = boosterRunning_;
    if (Rigidbody* b = body(); b && !boosterRunning_) b->setUseGravity(true);
    applyCollisionRules();
    if (PhysicsWorld* w = physics()) w->setGravity(kGravity);
    setPose(kPoseRun);
    playSound(Powerdownsound, kPowerdownVolume);
    syncFlightChange();
}

// --- Respawn and tutorial stops -----------------------------------------------------------------

void Player::Makecamtriggerfalse() {
    Isstop = false;
    Isintro = false;
    cancelInvoke("Revertback");
    setPose(kPoseRun);
    if (Loopingtrack::Mee) Loopingtrack::Mee->ResetCulling();
    const int lane = respawnLane();
    const float x = lane == Index ? PositionGrnd.x : Lanex[static_cast<std::size_t>(lane)];
    Index = lane;
    transform().setPosition({x, PositionGrnd.y + kRespawnRaise, Respawnpoint.z});
    // Six seconds of falling leave the body some 600 metres a second downwards: kept, that
    // carries it through the road in one physics step and on down for ever.
    if (Rigidbody* b = body()) b->setVelocity(glm::vec3(0.0f));
    if (PhysicsWorld* w = physics()) w->setGravity(kGravity);
    RiderEvents::tell(events.respawned, PositionGrnd);
    invoke("Resetspeed", 0.0f);
}

// The save point lies before the hole, and the rider comes down some 25 to 50 metres on from
// it: in the lane it fell in, that is the same hole again, or the road just before it, and a
// rider nobody steers fell through it every six seconds for the rest of the run.
int Player::respawnLane() {
    const int fell = std::clamp(Index, 0, 2);
    const float from = Respawnpoint.z;
    const float to = std::max(Respawnpoint.z, PositionGrnd.z) + kHoleReach;
    // The pieces there may sleep, and a sleeping piece has no road for a ray to meet.
    if (Loopingtrack::Mee) {
        for (float z = from; z <= to; z += kRoadProbeStep) Loopingtrack::Mee->wakePiecesAt(z);
    }
    for (const int lane : {fell, 1, 0, 2}) {
        const float x = Lanex[static_cast<std::size_t>(lane)];
        bool unbroken = true;
        for (float z = from; unbroken && z <= to; z += kRoadProbeStep) unbroken = roadUnder(x, z);
        if (unbroken) return lane;
    }
    return fell;
}

bool Player::roadUnder(float x, float z) const {
    PhysicsWorld* w = physics();
    if (!w) return true;
    const auto hit =
        w->raycast(glm::vec3(x, kRoadProbeHeight, z), glm::vec3(0, -1, 0), 2 * kRoadProbeHeight,
                   1u << run_layers::kDefault, QueryTriggers::Ignore);
    return hit && hit->gameObject && hit->gameObject->compareTag("Ground");
}

void Player::Resetspeed() {
    RiderEvents::tell(events.resumed);
    Isstop = false;
    speed = Playervelocity;
}

void Player::HelpStop() {
    Isstop = true;
    HelpController::HelpIndex += 1;
    if (HelpController::mee) HelpController::mee->showHint(HelpController::HelpIndex);
}

// --- Looks and the crash ----------------------------------------------------------------------

void Player::Changecharacter(int number) {
    for (std::size_t i = 0; i < anim.size(); ++i) {
        const bool chosen = static_cast<int>(i) == number - 1;
        if (i < looks.size() && looks[i]) looks[i]->setActive(chosen);
        if (!chosen) continue;
        Charindexvalue = static_cast<int>(i);
        if (i < Boardanim.size() && Boardanim[i] && anim[i]) {
            anim[i]->setInteger("AnimCount", Boardanim[i]->getInteger("AnimCount"));
        }
    }
}

void Player::Restorecharacter() {
    playSound(Powerdownsound, kLookBackVolume);
    showEffect("Character");
    Changecharacter(Initialcharacter);
}

void Player::Crash() {
    // Two obstacles can be hit in the same physics step; the run ends, and banks, once.
    if (Iscrashed) return;
    if (RunChoice::Ismultiplayer) return raceFall();
    if (AdMediationManager* ads = AdMediationManager::instance) {
        ads->noteRunEnded();
        ads->showInterstitial();
    }
    KeyValueStore& store = progressStore(engine());
    // A run that went on after a save-me crashes again: only the coins since are new.
    const int runCoins = Leveltarget::Mee ? Leveltarget::Mee->takeUnbankedCoins() : 0;
    store.addInt(SavedKeys::CoinsKey, runCoins);
    if (Gameoverpanel) Gameoverpanel->setActive(true);
    Iscrashed = true;
    RunRecord::last().crashed = true;
    engine().setTimeScale(0);
    RiderEvents::tell(events.crashed);
}

// A race does not end at a fall: the others ride on, so the rider gets up and rides on too.
// Nothing is banked and nothing freezes; the camera shows the fall and picks it up again.
void Player::raceFall() {
    if (Isstop) return;
    Isstop = true;
    cancelInvoke("Revertback");
    setPose(kPoseCrash);
    RiderEvents::tell(events.fell);
    syncNow();
    invoke("Racerespawn", kRaceFallSeconds);
}

void Player::Racerespawn() {
    ContinueAfterCrash(kRaceRespawnShield);
    syncNow();
}

}  // namespace lr
