#include "runner/player.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "game/match_state.h"
#include "game/run_choice.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tween.h"
#include "runner/leveltarget.h"

namespace lr {

namespace {
// The jump's whoosh, in the sound players' percent, as loud as a coin.
constexpr float kJumpVolume = 100;
}  // namespace

const HandlerTableBase* Player::handlers() const {
    static const HandlerTable<Player> table({
        {"Speed1", &Player::Speed1},
        {"Speed2", &Player::Speed2},
        {"Speed3", &Player::Speed3},
        {"Revertback", &Player::Revertback},
        {"Disablecollision", &Player::Disablecollision},
        {"Resetspeed", &Player::Resetspeed},
        {"Makefreezey", &Player::Makefreezey},
        {"HelpStop", &Player::HelpStop},
        {"Makedoublefalse", &Player::Makedoublefalse},
        {"Makemagnetfalse", &Player::Makemagnetfalse},
        {"Makeshielddisable", &Player::Makeshielddisable},
        {"Makeboosterfalse", &Player::Makeboosterfalse},
        {"Makejumperfalse", &Player::Makejumperfalse},
        {"Makecamtriggerfalse", &Player::Makecamtriggerfalse},
        {"Restorecharacter", &Player::Restorecharacter},
        {"Showsaveme", &Player::Showsaveme},
        {"Racerespawn", &Player::Racerespawn},
    });
    return &table;
}

Rigidbody* Player::body() const {
    return gameObject().getComponent<Rigidbody>();
}
PhysicsWorld* Player::physics() const {
    return engine().system<PhysicsWorld>();
}

void Player::setPose(int pose) {
    for (auto* list : {&anim, &Boardanim}) {
        for (const Ref<Animator>& a : *list) {
            if (a) a->setInteger("AnimCount", pose);
        }
    }
}

void Player::setAnimSpeed(float animSpeed) {
    for (auto* list : {&anim, &Boardanim}) {
        for (const Ref<Animator>& a : *list) {
            if (a) a->setSpeed(animSpeed);
        }
    }
}

void Player::collide(int layer, bool on) {
    if (PhysicsWorld* w = physics()) w->ignoreLayerCollision(kRiderLayer, layer, !on);
}

// Slides, the shield and the booster overlap freely, so no one of them switches its layers
// back on at its end: the layers follow from whatever still runs. A shield taken during a
// booster flight keeps protecting after the flight, and a slide ending in flight cannot open
// the slide obstacles.
void Player::applyCollisionRules() {
    collide(0, !boosterRunning_);
    collide(kSlideObstacleLayer, !(boosterRunning_ || Isshield || Isslide));
    collide(kObstacleLayer, !(boosterRunning_ || Isshield));
}

void Player::start() {
    Gameoverpanel = engine().find("GameOver");
    if (Gameoverpanel) Gameoverpanel->setActive(false);
    Mee = this;
    mee = this;
    comebacks_.reserve(64);
    Index = 1;
    Lanex = kLanex;

    for (GameObject* o : {Magnetobj.get(), Boostereffect.get(), Shieldobj.get()}) {
        if (o) o->setActive(false);
    }
    Boosterlines = engine().find("Boosterlines");
    if (Boosterlines) Boosterlines->setActive(false);
    Coineffectobj = engine().find("Coineffect");

    Startz = transform().position().z;
    Playervelocity = speed;
    Respawnpoint = transform().position();

    Initialcharacter = Charindexvalue;
    Changecharacter(Charindexvalue);
    setPose(kPoseStart);

    Isintro = true;
    invoke("Speed1", 4.0f);
    invoke("Speed2", 6.5f);
    invoke("Speed3", 8.0f);

    MatchState::MyGameState = GameState::Playing;
    Starttime = static_cast<float>(time().time);
    const bool race = RunChoice::Ismultiplayer;
    // A race's riders stand until its countdown lets them all go at once; a rider rolling
    // from its own start would be seconds ahead of riders whose scenes loaded later.
    Isstop = race;
    if (myttpic) myttpic->setActive(race);
    if (Playerarrow) Playerarrow->setActive(race);
    if (Aiplayerarrow) Aiplayerarrow->setActive(false);

    if (Coineffectobj) Tween::scaleTo(*Coineffectobj, {.value = glm::vec3(0, 0, 1), .time = 0});
    currentIndex = Index;
    playSound(Initialsound, 100);
    Startcharacter = Charindexvalue;
    overlaps_.reserve(16);
    applyCollisionRules();
}

void Player::onDestroy() {
    if (Mee == this) Mee = nullptr;
}

void Player::update() {
    Moveforward();
    readSwipes();
    if (Isbooster && !Isstop) boosterFlight();
    if (!comebacks_.empty()) Reshowafter();
}

void Player::Moveforward() {
    const bool race = RunChoice::Ismultiplayer;
    if (race) Reportready();
    Rigidbody* b = body();
    if (Isstop) {
        // A stopped rider stands: the body has no friction and would coast on at the last
        // speed set, into whatever the tutorial's pause was meant to hold it short of.
        if (b) b->setVelocity({0, b->velocity().y, 0});
        return;
    }
    if (race) Syncposition();
    if (b) b->setVelocity({0, b->velocity().y, speed});

    glm::vec3 p = transform().position();
    const float toward = std::clamp(time().deltaTime * 7.5f, 0.0f, 1.0f);
    p.x += (Lanex[static_cast<std::size_t>(std::clamp(Index, 0, 2))] - p.x) * toward;
    transform().setPosition(p);

    Distancescore = (p.z - Startz) / 3.0f + 100.0f * static_cast<float>(Startcharacter);
    if (Leveltarget::Mee)
        Leveltarget::Mee->showDistance(static_cast<int>(std::ceil(Distancescore)));

    if (PhysicsWorld* w = physics()) {
        const glm::vec3 down = transform().rotation() * glm::vec3(0, -1, 0);
        // The rider's own colliders are on its layer; the ray looks past them.
        const std::uint32_t everythingButRider = ~(1u << kRiderLayer);
        if (!w->raycast(p, down, kGroundRay, everythingButRider)) Isgrounded = false;
    }
}

void Player::boosterFlight() {
    Rigidbody* b = body();
    if (!b) return;
    const bool keepPose = Isjumper;
    if (b->useGravity()) {
        b->addForce({0, 1000.0f + 1000.0f * std::clamp(time().deltaTime * 5.0f, 0.0f, 1.0f), 0});
        b->setUseGravity(false);
    } else {
        const glm::vec3 p = transform().position();
        const glm::vec3 target(p.x, kFlightHeight, p.z);
        const float t = std::clamp(time().deltaTime * 1.5f, 0.0f, 1.0f);
        // A spherical blend of two position vectors: their lengths and directions separately.
        const float lp = glm::length(p);
        const float lt = glm::length(target);
        glm::vec3 next = p + (target - p) * t;
        if (lp > 1e-4f && lt > 1e-4f) {
            const glm::quat turn = glm::rotation(p / lp, target / lt);
            next = glm::slerp(glm::quat(1, 0, 0, 0), turn, t) * (p / lp) * (lp + (lt - lp) * t);
        }
        transform().setPosition(next);
    }
    if (!keepPose && !anim.empty() && anim[0] && anim[0]->getInteger("AnimCount") != kPoseFlying) {
        setPose(kPoseFlying);
    }
    Isgrounded = false;
}

void Player::hop(int pose) {
    // A lane change in a jump changes lanes without a second push up.
    if (!Isgrounded || Isjump) return;
    if (Rigidbody* b = body()) b->addForce({0, kHopForce, 0});
    setPose(pose);
    invoke("Revertback", 0.5f);
}

void Player::Jump() {
    if (Isstop || !Isgrounded || Isjump || Isbooster) return;
    Rigidbody* b = body();
    if (!b) return;
    b->addForce({0, kJumpForce, 0});
    Isjump = true;
    playSound(Jumpsound, kJumpVolume);
    setPose(kPoseRamp);
    invoke("Revertback", 0.5f);
}

void Player::MoveRight() {
    if (Index > 1) return;
    Index += 1;
    hop(kPoseRight);
}

void Player::MoveLeft() {
    if (Index <= 0) return;
    Index -= 1;
    hop(kPoseLeft);
}

void Player::Slide() {
    if (Isbooster) return;
    setPose(kPoseSlide);
    setAnimSpeed(speed / 40.0f);
    invoke("Revertback", 0.75f);
    Isslide = true;
    applyCollisionRules();
    if (!Isshield) invoke("Disablecollision", 1.0f);
    Pushdown();
}

void Player::Pushdown() {
    if (Isbooster) return;
    Isjump = false;
    if (Rigidbody* b = body()) b->addForce({0, -kPushDownForce, 0});
    if (PhysicsWorld* w = physics()) w->setGravity(kGravity);
}

void Player::Disablecollision() {
    Isslide = false;
    applyCollisionRules();
}

void Player::Revertback() {
    setPose(kPoseRun);
}

void Player::Reportready() {
    currentIndex = Index;
    if (Readysent || time().time - Starttime <= 2.0) return;
    Readysent = true;
    if (!MatchState::link) return;
    MatchState::link->onLocalReady();
    if (MatchState::allPlayersReady()) MatchState::link->startWhenAllReady();
}

void Player::Syncposition() {
    if (time().time - Lastsynctime <= syncSeconds) return;
    syncNow();
}

void Player::syncFlightChange() {
    if (RunChoice::Ismultiplayer) syncNow();
}

void Player::syncNow() {
    if (MatchState::MyGameState != GameState::Playing) return;
    Lastsynctime = static_cast<float>(time().time);
    const glm::vec3 p = transform().position();
    // The speed rides along: the others keep the rider going at it until the next sync, so
    // a booster's doubled speed does not show as a jump forward once a second, and a fallen
    // rider (speed 0) does not ride on in their games. The body's vertical speed and how it
    // moves up and down ride along too, so their copy flies and falls as this rider does
    // instead of standing at the height of a sync a third of a second old. The match manager
    // puts its link's delay in after the speed, where a reader of the shorter sync looks.
    const RiderFlight flight = Isstop            ? RiderFlight::Ground
                               : boosterRunning_ ? RiderFlight::Booster
                               : Isbooster       ? RiderFlight::Ramp
                               : Isgrounded      ? RiderFlight::Ground
                                                 : RiderFlight::Air;
    const Rigidbody* b = body();
    const float up = b && !Isstop ? b->velocity().y : 0.0f;
    char text[128];
    std::snprintf(text, sizeof text, "sync_(%.2f, %.2f, %.2f)_%d_%.2f_%.2f_%d",
                  static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z),
                  currentIndex, static_cast<double>(Isstop ? 0.0f : speed), static_cast<double>(up),
                  static_cast<int>(flight));
    MatchState::outgoingMessage = text;
}

}  // namespace lr
