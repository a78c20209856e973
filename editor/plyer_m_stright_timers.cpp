#include "editor/plyer_m_stright.h"
#include "editor/smooth_follow_cs.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace lr {

namespace {
constexpr float kShieldSeconds = 10;
constexpr float kBonusSeconds = 12;
constexpr float kMagnetSeconds = 10;
}  // namespace

// --- Protections and power-ups, counted down every frame ---------------------------------

void PlyerMStright::tickShields() {
    const float dt = time().deltaTime;
    if (shield) {
        ShieldTime -= dt;
        if (ShieldTime <= 0) {
            shield = false;
            solidShield_ = false;
            endProtection();
        }
    } else if (shortShield) {
        ShieldTime -= dt;
        if (ShieldTime <= ShortShieldTime) {
            shortShield = false;
            endProtection();
        }
    }
}

void PlyerMStright::endProtection() {
    if (!bonusLevel && shieldObj) shieldObj->setActive(false);
    ShieldTime = kShieldSeconds;
    applyCollisionRules();
}

void PlyerMStright::tickBonus() {
    if (!bonusLevel) return;
    BonusTime -= time().deltaTime;
    if (BonusTime > 0) return;
    bonusLevel = false;
    BonusTime = kBonusSeconds;
    // Two seconds more of passing through, so the level's end does not land in a block.
    bonusGrace_ = true;
    cancelInvoke("MakeLevelFail");
    invoke("endIgnoreCollision", kAfterBonusSeconds);
}

// The magnet lasts its `magnettime` and then ends, like every other power-up; a second magnet
// picked while one runs starts the count again.
void PlyerMStright::tickMagnet() {
    if (!magnetEnabled) return;
    magnettime -= time().deltaTime;
    if (magnettime <= 0) Makemagnetfalse();
}

void PlyerMStright::Makemagnetfalse() {
    magnetEnabled = false;
    magnettime = kMagnetSeconds;
    if (Magnetobj) {
        if (Collider* c = Magnetobj->getComponent<Collider>()) c->setEnabled(false);
    }
    if (SmoothFollowCs* camera = SmoothFollowCs::mee) camera->showMagnet(false);
}

void PlyerMStright::Makedoublefalse() {
    Isdoublecoins = false;
}

void PlyerMStright::Makeboosterfalse() {
    Isbooster = false;
    if (hooks.trackBooster) hooks.trackBooster(false);
    if (Rigidbody* b = body()) b->setUseGravity(true);
    for (GameObject* o : {Boostereffectpart.get(), Boosterlines.get()}) {
        if (o) o->setActive(false);
    }
    // The flight ends 20 up at the flight's speed: the rider comes down some 70 ahead within a
    // second, too soon to steer clear of the row it meets there. It passes through as after a
    // bonus level, its shield showing, until it has landed and found its lane.
    bonusGrace_ = true;
    if (shieldObj) shieldObj->setActive(true);
    applyCollisionRules();
    cancelInvoke("endIgnoreCollision");
    invoke("endIgnoreCollision", kAfterBoosterSeconds);
}

void PlyerMStright::endIgnoreCollision() {
    bonusGrace_ = false;
    if (shieldObj && !protectedNow()) shieldObj->setActive(false);
    cancelInvoke("endIgnoreCollision");
    applyCollisionRules();
}

void PlyerMStright::Makecamtriggerfalse() {
    Issubway = false;
    setPose(kPoseRun);
}

// --- Crash, the continue offer and the continue -----------------------------------------

void PlyerMStright::crash() {
    if (engine().activeScene() == "LevelEditor") {
        if (hooks.resetTestRider) hooks.resetTestRider();
        return;
    }
    if (Iscrashed && StopRun) return;  // a second obstacle in the same fall ends nothing more
    Isbooster = false;
    Iscrashed = true;
    StopRun = true;
    setPose(kPoseFall);
    magnetEnabled = false;
    cancelInvoke("endIgnoreCollision");
    invoke("MakeLevelFail", kFailAfter);
    applyCollisionRules();
    log().write("PlyerMStright: crashed at z " +
                std::to_string(static_cast<int>(bodyTransform().position().z)));
    if (hooks.crashed) hooks.crashed();
}

void PlyerMStright::MakeLevelFail() {
    showKeyPop = true;
    if (Rigidbody* b = body()) b->setVelocity(glm::vec3(0));
    cancelInvoke("MakeLevelFail");
}

void PlyerMStright::continueRun() {
    if (PlayerVelocity >= kFinishSpeed) recoverSpeed_ = PlayerVelocity;
    shortShield = true;
    if (shieldObj) shieldObj->setActive(true);
    recovering_ = true;
    StopRun = false;
    showKeyPop = false;
    Iscrashed = false;
    invoke("endJump", kRecoverAfter);
    transform().setPosition(PositionGrnd + glm::vec3(0, kContinueAbove, -kContinueBehind));
    laneIndex_ = 1;
    targetX_ = 0;
    // A body of its own under the rider goes to the middle, 2 higher; a rider that is its own
    // body goes to the middle only, so it stands exactly 10 above its last ground.
    Transform& b = bodyTransform();
    const glm::vec3 p = b.position();
    const float raise = &b == &transform() ? 0.0f : kContinueBodyRaise;
    b.setPosition({0, p.y + raise, p.z});
    if (Rigidbody* r = body()) r->setVelocity(glm::vec3(0));
    clearFlags();
    applyCollisionRules();
    if (hooks.continued) hooks.continued();
}

}  // namespace lr
