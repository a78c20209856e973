/*
 * Turns the rider's physics contacts into pickups, power-ups, speed changes, crashes and the
 * finish. The two enter callbacks sort the other object by tag or name and pass it to a small
 * handler, which sets rider state, plays a clip and calls whichever hooks are set. Handlers only
 * start timed effects: they either schedule the ending method by name or leave a counter for the
 * per-frame ticks to run down. Pipe contacts of both kinds share one counter, so the enter and
 * exit callbacks have to stay in balance.
 */
#include "editor/plyer_m_stright.h"
#include "editor/smooth_follow_cs.h"
#include "game/saved_keys.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world.h"
#include "platform/store/store_system.h"

namespace lr {

namespace {

// Adds one to a stored count. A missing key starts from whenMissing, so with 0 the first pickup
// stores 1.
void addToStored(KeyValueStore& store, std::string_view key, int whenMissing) {
    store.setInt(key, store.getInt(key, whenMissing) + 1);
}

}  // namespace

// Shifts the pickup by a fixed offset instead of destroying it, so the object stays alive and
// active after it is taken.
void PlyerMStright::moveAway(GameObject& pickup) {
    pickup.transform().setPosition(pickup.transform().position() - kPickupOffset);
}

// Trigger keys and solid keys both count through here. With nothing stored yet, the count starts
// from kKeysWhenMissing rather than from a literal zero.
void PlyerMStright::addKey() {
    addToStored(progressStore(engine()), SavedKeys::KeysKey, SavedKeys::kKeysWhenMissing);
}

// --- Trigger rules, in the order they are checked; several may match one contact ---------

// A coin met as a trigger counts double under double coins. It goes out either way: the coin
// rows bring taken coins back (coinsVisibleCheck).
void PlyerMStright::onTriggerCoin(GameObject& coin) {
    coin.setActive(false);
    play(coinClip);
    if (hooks.addCoins) hooks.addCoins(Isdoublecoins ? 2 : 1);
}

// The shield then lasts until tickShields has run ShieldTime down to zero.
void PlyerMStright::onTriggerShield(GameObject& other) {
    shield = true;
    play(PowerUpClip);
    moveAway(other);
}

void PlyerMStright::onTriggerCandy(GameObject& other) {
    play(PowerUpClip);
    moveAway(other);
    addToStored(progressStore(engine()), SavedKeys::CandiesKey, 0);
}

void PlyerMStright::onTriggerKey(GameObject& other) {
    play(PowerUpClip);
    addKey();
    moveAway(other);
}

void PlyerMStright::onRamp() {
    PlayerVelocity = kRampSpeed;
    // Keeps the body's height at the moment of contact, as onInsideCurve does.
    playerY = bodyTransform().position().y;
}

// The finish ends the run for good: the rider rolls out slowly and the scene shows its level
// complete (the editor's display, or the ridden level's panel).
void PlyerMStright::onFinish() {
    // The trigger can be met more than once; without this check the hook would report the finish
    // again.
    if (finished) return;
    finished = true;
    StopRun = true;
    PlayerVelocity = kFinishSpeed;
    log().write("PlyerMStright: reached the finish");
    if (hooks.finished) hooks.finished();
}

void PlyerMStright::onTriggerBooster() {
    Isbooster = true;
    if (hooks.trackBooster) hooks.trackBooster(true);
    for (GameObject* o : {Boostereffectpart.get(), Boosterlines.get()}) {
        if (o) o->setActive(true);
    }
    // Comes after Isbooster is set, so the rules are applied with the booster already on.
    applyCollisionRules();
    // The ending method is given by name, so renaming Makeboosterfalse means changing this string
    // too.
    invoke("Makeboosterfalse", kBoosterSeconds);
}

void PlyerMStright::onTriggerMagnet(GameObject& other) {
    play(magnetClip);
    // The time is set, not added: a magnet taken with 4 seconds left runs for 10 again, not 14.
    // tickMagnet counts it down, and Makemagnetfalse switches the collider enabled below off
    // again.
    magnettime = 10;
    magnetEnabled = true;
    moveAway(other);
    if (Magnetobj) {
        if (Collider* c = Magnetobj->getComponent<Collider>()) c->setEnabled(true);
    }
}

void PlyerMStright::onCamtrigger() {
    Issubway = true;
    invoke("Makecamtriggerfalse", kCamtriggerSeconds);
}

void PlyerMStright::onDouble() {
    Isdoublecoins = true;
    invoke("Makedoublefalse", kDoubleSeconds);
}

void PlyerMStright::onTriggerEnter(Collider& collider) {
    GameObject& other = collider.gameObject();
    const std::string& name = other.name();
    // Both flags are read before any handler runs, so a crash caused by one rule cannot change the
    // test in a later one. Without an animator, rolling_ stands in for the roll, while the jump
    // counts as false and an obstacle always crashes.
    const bool rollFlag = anim ? anim->getBool("Roll") : rolling_;
    const bool jumpFlag = anim && anim->getBool("Jump");
    if (other.compareTag("Coin")) onTriggerCoin(other);
    if (other.compareTag("Obstacle") && !jumpFlag) crash();
    if (name == "MagicBox") {
        moveAway(other);
        play(PowerUpClip);
    }
    if (name == "Shield") onTriggerShield(other);
    if (other.compareTag("splCandie")) onTriggerCandy(other);
    if (other.compareTag("Key")) onTriggerKey(other);
    if (other.compareTag("Ramp")) onRamp();
    if (other.compareTag("SlideObstacle") && !rollFlag) crash();
    if (name == "LevelCompTrigger") onFinish();
    if (other.compareTag("Booster")) onTriggerBooster();
    if (other.compareTag("Magnet")) onTriggerMagnet(other);
    if (name == "Camtrigger") onCamtrigger();
    if (other.compareTag("Double")) onDouble();
    if (name == "Pipe" && ++pipeContacts_ == 1) setPose(kPoseGrind);
}

// Only the last pipe left restores the running pose. Entering a second pipe before leaving the
// first takes the count 1, 2, then back to 1, and the grind goes on until it reaches 0.
void PlyerMStright::onTriggerExit(Collider& collider) {
    if (collider.gameObject().name() == "Pipe" && --pipeContacts_ == 0) setPose(kPoseRun);
}

// --- Collision rules: the first that matches applies ------------------------------------

void PlyerMStright::onSolidShield(GameObject& other) {
    engine().destroy(other);
    shield = true;
    // Marks a shield taken as a solid body; tickShields clears it together with shield.
    solidShield_ = true;
    play(PowerUpClip);
    applyCollisionRules();
    if (hooks.showShields) hooks.showShields();
    if (shieldObj) shieldObj->setActive(true);
}

// Until tickBonus ends the bonus, Jump and Roll return at once, and endProtection leaves shieldObj
// showing even if a shield runs out meanwhile.
void PlyerMStright::onSolidMagicBox(GameObject& other) {
    engine().destroy(other);
    bonusLevel = true;
    applyCollisionRules();
    if (shieldObj) shieldObj->setActive(true);
}

void PlyerMStright::onSolidMagnet(GameObject& other) {
    engine().destroy(other);
    play(magnetClip);
    magnetEnabled = true;
    magnettime = 10;
    if (Magnetobj) {
        if (Collider* c = Magnetobj->getComponent<Collider>()) c->setEnabled(true);
    }
    if (SmoothFollowCs* camera = SmoothFollowCs::mee) camera->showMagnet(true);
}

void PlyerMStright::onSolidKey(GameObject& other) {
    engine().destroy(other);
    if (SmoothFollowCs* camera = SmoothFollowCs::mee) camera->showKeyParticles();
    play(PowerUpClip);
    addKey();
}

// A coin met as a solid body counts 1, never doubled, and pops the floating coin text.
void PlyerMStright::onSolidCoin(GameObject& coin) {
    coin.setActive(false);
    play(coinClip);
    if (hooks.addCoins) hooks.addCoins(1);
    if (SmoothFollowCs* camera = SmoothFollowCs::mee)
        camera->popCoinText(bonusLevel ? kBonusCoinTextDrop : 0.0f);
}

void PlyerMStright::onInsideCurve() {
    PlayerVelocity = kInsideCurveSpeed;
    playerY = bodyTransform().position().y;
}

void PlyerMStright::onCollisionEnter(const Collision& collision) {
    GameObject& other = collision.gameObject();
    const std::string& name = other.name();
    // Tested outside the chain below, so a pipe is counted whatever tag it carries. The exit
    // callback goes by name alone and would otherwise take away a contact that was never added.
    if (name == "Pipe" && ++pipeContacts_ == 1) setPose(kPoseGrind);
    if (name == "Box005") {
        play(fallClip);
    } else if (other.compareTag("Obstacle")) {
        crash();
    } else if (other.compareTag("SlideObstacle")) {
        // The solid form asks for the pose number, not the Roll flag that the trigger form reads.
        // setPose and the flag therefore both matter when a roll begins or ends.
        const bool rollPose = anim ? anim->getInteger("AnimCount") == kPoseRoll : rolling_;
        if (!rollPose) crash();
    } else if (other.compareTag("Shield")) {
        onSolidShield(other);
    } else if (other.compareTag("MagicBox")) {
        onSolidMagicBox(other);
    } else if (other.compareTag("Magnet")) {
        onSolidMagnet(other);
    } else if (other.compareTag("Key")) {
        onSolidKey(other);
    } else if (other.compareTag("Coin")) {
        onSolidCoin(other);
    } else if (name == "InsideCurve") {
        onInsideCurve();
    }
}

void PlyerMStright::onCollisionExit(const Collision& collision) {
    if (collision.gameObject().name() == "Pipe" && --pipeContacts_ == 0) setPose(kPoseRun);
}

}  // namespace lr
