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
#include "runner/run_record.h"
#include "services/ad_mediation_manager.h"

namespace lr {
namespace {
constexpr float kPowerdownVolume = 300;
constexpr float kLookBackVolume = 150;
constexpr float kRespawnRaise = 15.0f;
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
}

// --- Respawn and tutorial stops -----------------------------------------------------------------

void Player::Makecamtriggerfalse() {
    Isstop = false;
    Isintro = false;
    cancelInvoke("Revertback");
    setPose(kPoseRun);
    transform().setPosition({PositionGrnd.x, PositionGrnd.y + kRespawnRaise, Respawnpoint.z});
    if (PhysicsWorld* w = physics()) w->setGravity(kGravity);
    RiderEvents::tell(events.respawned, PositionGrnd);
    if (Loopingtrack::Mee) {
        Loopingtrack::Mee->ResetCulling();
        Loopingtrack::Mee->wakePiecesAt(Respawnpoint.z);
    }
    invoke("Resetspeed", 0.0f);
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

}  // namespace lr
