#include "editor/plyer_m_stright.h"

#include <algorithm>
#include <cmath>

#include "editor/smooth_follow_cs.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace lr {

const HandlerTableBase* PlyerMStright::handlers() const {
    static const HandlerTable<PlyerMStright> table({
        {"startGame", &PlyerMStright::startGame},
        {"MakeLevelFail", &PlyerMStright::MakeLevelFail},
        {"Makeboosterfalse", &PlyerMStright::Makeboosterfalse},
        {"Makecamtriggerfalse", &PlyerMStright::Makecamtriggerfalse},
        {"endIgnoreCollision", &PlyerMStright::endIgnoreCollision},
        {"Makedoublefalse", &PlyerMStright::Makedoublefalse},
        {"Makemagnetfalse", &PlyerMStright::Makemagnetfalse},
        {"endJump", &PlyerMStright::endJump},
        {"endRoll", &PlyerMStright::endRoll},
        {"StopEmitter", &PlyerMStright::StopEmitter},
        {"Revertback", &PlyerMStright::Revertback},
    });
    return &table;
}

GameObject& PlyerMStright::riderObject() {
    return myplayer ? *myplayer : gameObject();
}

Transform& PlyerMStright::bodyTransform() const {
    return myplayer ? myplayer->transform() : transform();
}

glm::vec3 PlyerMStright::bodyPosition() const {
    return bodyTransform().position();
}

Rigidbody* PlyerMStright::body() const {
    return myplayer ? myplayer->getComponent<Rigidbody>() : gameObject().getComponent<Rigidbody>();
}

PhysicsWorld* PlyerMStright::physics() const {
    return engine().system<PhysicsWorld>();
}

void PlyerMStright::setPose(int pose) {
    for (const Ref<Animator>* a : {&anim, &Boardanim}) {
        if (*a) (*a)->setInteger("AnimCount", pose);
    }
}

void PlyerMStright::clearFlags() {
    if (!anim) return;
    for (const char* flag : {"Roll", "Jump", "LeftTurn", "RightTurn", "Idle", "Dead"})
        anim->setBool(flag, false);
}

void PlyerMStright::play(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip) return;
    if (AudioSource* source = gameObject().getComponent<AudioSource>()) source->playOneShot(clip);
}

bool PlyerMStright::collidesWith(int layer) const {
    const PhysicsWorld* w = engine().system<PhysicsWorld>();
    return !w || !w->getIgnoreLayerCollision(kRiderLayer, layer);
}

// Protections, rolls and the booster overlap freely, so no one of them switches a layer back
// on at its end: the layers follow from whatever still runs.
void PlyerMStright::applyCollisionRules() {
    PhysicsWorld* w = physics();
    if (!w) return;
    const bool guarded = protectedNow();
    w->ignoreLayerCollision(kRiderLayer, kObstacleLayer, guarded);
    w->ignoreLayerCollision(kRiderLayer, kPassableLayer, guarded || rolling_ || Isbooster);
}

void PlyerMStright::start() {
    mee = this;
    playerStraight = this;
    StraightRider::setLive(this);
    Iscrashed = Isbooster = shield = shortShield = bonusLevel = false;
    if (Magnetobj) {
        if (Collider* c = Magnetobj->getComponent<Collider>()) c->setEnabled(false);
    }
    for (GameObject* o : {Boostereffectpart.get(), Boosterlines.get(), shieldObj.get()}) {
        if (o) o->setActive(false);
    }
    tiltMove = true;
    boosttime = 10;
    engine().setTimeScale(1);
    StopRun = true;
    const glm::vec3 p = bodyTransform().position();
    for (int i = 0; i < 3; ++i)
        laneTargets_[static_cast<std::size_t>(i)] = {kLeftBound + kLaneStep * i, p.y, p.z};
    const Input* input = engine().system<Input>();
    swipeThreshold_ = input ? static_cast<float>(input->screenSize().x) / 30.0f : 0.0f;
    applyCollisionRules();
    invoke("startGame", kStartAfter);
}

void PlyerMStright::onDestroy() {
    if (mee == this) mee = nullptr;
    if (playerStraight == this) playerStraight = nullptr;
    StraightRider::clearLive(this);
}

void PlyerMStright::startGame() {
    StopRun = false;
    StrightMove = true;
}

void PlyerMStright::update() {
    toggleBoosterKey();
    if (Isbooster && !StopRun) boosterFlight();
    if (!isGround && !Isbooster) pushDownInAir();
    if (StopRun) {
        // At the finish the rider rolls out slowly instead of coasting on at full speed.
        if (finished) runForward();
        return;
    }
    steer();
    readSwipes();
    probeGround();
    tickShields();
    tickBonus();
    tickMagnet();
    recoverSpeed();
    runForward();
}

void PlyerMStright::toggleBoosterKey() {
    const Input* input = engine().system<Input>();
    if (!input || !input->keyPressed(Key::Space)) return;
    Isbooster = !Isbooster;
    if (!Isbooster) {
        if (Rigidbody* b = body()) b->setUseGravity(true);
    }
    applyCollisionRules();
}

void PlyerMStright::boosterFlight() {
    Rigidbody* b = body();
    if (!b) return;
    if (b->useGravity()) {
        const float dt = std::clamp(time().deltaTime, 0.0f, 1.0f);
        b->addForce({0, kBoosterLift + kBoosterLiftPerSecond * dt, 0});
        flightStartY_ = bodyTransform().position().y;
    }
    b->setUseGravity(false);
    // Without gravity the lift would carry the rider up for the whole flight; it levels off
    // at the flight's height instead, where the course's top coins are.
    const glm::vec3 v = b->velocity();
    if (v.y > 0 && bodyTransform().position().y >= flightStartY_ + kBoosterClimb)
        b->setVelocity({v.x, 0, v.z});
    b->addForce({0, 0, kBoosterPush});
    isGround = false;
    applyCollisionRules();
}

void PlyerMStright::pushDownInAir() {
    if (Rigidbody* b = body()) b->addForce({0, -kAirPushDown, 0});
}

void PlyerMStright::steer() {
    if (!StrightMove) return;
    Transform& t = bodyTransform();
    glm::vec3 p = t.position();
    if (tiltMove) {
        if (p.x >= kLeftBound && p.x <= kRightBound) {
            p.x += (targetX_ - p.x) * std::min(1.0f, 4.0f * time().deltaTime);
        } else {
            p.x = p.x < kLeftBound ? kLeftBound : kRightBound;
        }
    } else {
        const float goal = laneTargets_[static_cast<std::size_t>(laneIndex_)].x;
        p.x += (goal - p.x) * std::min(1.0f, 15.0f * time().deltaTime);
    }
    t.setPosition(p);
}

void PlyerMStright::probeGround() {
    PhysicsWorld* w = physics();
    if (!w) return;
    Transform& t = bodyTransform();
    const glm::vec3 down = t.rotation() * glm::vec3(0, -1, 0);
    // The rider's own collider is on its layer, and pick-ups floating below it are not ground.
    const std::uint32_t allButRider = ~(1u << kRiderLayer);
    const auto hit = w->raycast(t.position(), down, kGroundRay, allButRider, QueryTriggers::Ignore);
    const GameObject* ground = hit ? &hit->collider->gameObject() : nullptr;
    isGround = ground && (ground->compareTag("Ground") || ground->compareTag("Slope") ||
                          ground->compareTag("Downslope"));
    groundNormal_ = isGround ? hit->normal : glm::vec3(0, 1, 0);
    if (!isGround) return;
    PositionGrnd = transform().position();
    if (SmoothFollowCs* camera = SmoothFollowCs::mee; camera && PlayerVelocity > kDustAbove)
        camera->emitDust(PlayerVelocity / 1.5f);
}

// On a surface that rises ahead (a ramp, a quarter pipe) the forward run climbs with it, so a
// steep face carries the rider up and over its lip instead of holding it against the face. In
// the air the run keeps at least its speed: a face that stopped it mid-air would otherwise
// drop it back onto the same slope for ever.
void PlyerMStright::runForward() {
    if (!StrightMove) return;
    Rigidbody* b = body();
    if (!b) return;
    if (!isGround) {
        const glm::vec3 v = b->velocity();
        if (v.z < PlayerVelocity && !Isbooster) b->setVelocity({v.x, v.y, PlayerVelocity});
        return;
    }
    float vy = b->velocity().y;
    const glm::vec3& n = groundNormal_;
    if (n.z < 0 && n.y > 0) vy = std::max(vy, std::min(PlayerVelocity * -n.z / n.y, kMaxClimb));
    b->setVelocity({0, vy, PlayerVelocity});
}

void PlyerMStright::recoverSpeed() {
    if (!recovering_) return;
    if (PlayerVelocity < recoverSpeed_) {
        PlayerVelocity += 1;
    } else {
        recovering_ = false;
    }
}

}  // namespace lr
