/*
 * Moves a race opponent along its lane and brings it back after a crash. Each frame update sets
 * the forward speed, eases x toward the lane in Index and looks for the ground by ray, while
 * contacts, moves and timers set the flags from which applyCollisionRules works out the layer
 * collisions. A rider with finishesHere watches its own progress and respawns at once; another
 * lies where it crashed until syncTo places it. A sync moves the body immediately, and
 * modelOffset_ holds the drawn model back so that easeModel can close the gap smoothly.
 */
#include "race/aiplayer.h"

#include <algorithm>
#include <cmath>

#include "game/run_choice.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "race/tarn_multi_manager.h"
#include "runner/run_layers.h"

namespace lr {

const HandlerTableBase* AIplayer::handlers() const {
    // Built once, on the first call, and shared by every instance. Each name given to invoke in
    // this class has its entry here.
    static const HandlerTable<AIplayer> table({
        {"Speed1", &AIplayer::Speed1},
        {"Speed2", &AIplayer::Speed2},
        {"Speed3", &AIplayer::Speed3},
        {"Revertback", &AIplayer::Revertback},
        {"Resetgravity", &AIplayer::Resetgravity},
        {"Disablecollision", &AIplayer::Disablecollision},
        {"Resetspeed", &AIplayer::Resetspeed},
        {"Showsaveme", &AIplayer::Showsaveme},
        {"Makedoublefalse", &AIplayer::Makedoublefalse},
        {"Makemagnetfalse", &AIplayer::Makemagnetfalse},
        {"Makecamtriggerfalse", &AIplayer::Makecamtriggerfalse},
        {"Makejumperfalse", &AIplayer::Makejumperfalse},
    });
    return &table;
}

Rigidbody* AIplayer::body() const {
    return gameObject().getComponent<Rigidbody>();
}
PhysicsWorld* AIplayer::physics() const {
    return engine().system<PhysicsWorld>();
}

void AIplayer::awake() {
    Mee = this;
    mee = this;
    Index = 0;
    for (GameObject* o : {Magnetobj.get(), Boostereffect.get(), Shieldobj.get()}) {
        if (o) o->setActive(false);
    }
    startZ_ = transform().position().z;
    restoreSpeed = speed;
    respawn_ = transform().position();
    if (model) modelHome_ = model->transform().localPosition();

    Changecharacter(AIcharacterindex);
    setPose(kPoseStart);
    intro_ = true;
    // The start profile: speed 15 at 4 s, speed 45 and lane 1 at 6.5 s, and the intro over at 8 s.
    // The timers do not look at Isstop, so a rider let go at 7 s sets off at 45.
    invoke("Speed1", 4.0f);
    invoke("Speed2", 6.5f);
    invoke("Speed3", 8.0f);

    currentIndex = Index;
    inRace = RunChoice::Ismultiplayer;
    Isstop = true;  // in a race until the countdown lets it go; outside one, for good
    for (const Ref<GameObject>& s : Shadowobj) {
        if (s) s->setActive(false);
    }
    if (Playerarrow) Playerarrow->setActive(false);
    if (Aiplayerarrow) Aiplayerarrow->setActive(true);
}

void AIplayer::start() {
    applyCollisionRules();
}

void AIplayer::onDestroy() {
    if (Mee == this) Mee = nullptr;
}

void AIplayer::setPose(int pose) {
    for (auto* list : {&anim, &Boardanim}) {
        for (const Ref<Animator>& a : *list) {
            if (a) a->setInteger("AnimCount", pose);
        }
    }
}

void AIplayer::Changecharacter(int number) {
    for (std::size_t i = 0; i < looks.size(); ++i) {
        if (looks[i]) looks[i]->setActive(static_cast<int>(i) == number - 1);
    }
    // The number is 1-based and the stored index 0-based: 2 shows looks[1] and stores 1. The inner
    // max keeps the clamp's upper bound from dropping below its lower one when there are no looks.
    AIcharacterindex = std::clamp(number - 1, 0, std::max(0, static_cast<int>(looks.size()) - 1));
}

// --- Speed steps -----------------------------------------------------------------------

void AIplayer::Speed1() {
    // restoreSpeed is static, so this also changes the speed that other opponents get back from
    // Resetspeed.
    speed = restoreSpeed = 15;
}

void AIplayer::Speed2() {
    cancelInvoke("Speed1");
    setPose(kPoseRun);
    speed = restoreSpeed = 45;
    Index = 1;
}

void AIplayer::Speed3() {
    cancelInvoke("Speed2");
    intro_ = false;
}

// --- Every frame -----------------------------------------------------------------------

void AIplayer::update() {
    easeModel(time().deltaTime);
    // Outside a race an opponent is scenery: it never moves.
    if (!inRace || Isstop) {
        // Only x and z are stopped; the vertical speed stays, so a rider halted in the air can
        // still come down.
        if (Rigidbody* b = body()) b->setVelocity({0, b->velocity().y, 0});
        return;
    }
    currentIndex = Index;
    if (Rigidbody* b = body()) b->setVelocity({0, b->velocity().y, speed});
    glm::vec3 p = transform().position();
    const float rate = finishesHere ? kLaneRate : kPlayerLaneRate;
    // At rate 4 and a frame of 0.02 s the share is 0.08, so a rider 2 units off its lane moves
    // 0.16. The clamp makes a very long frame land on the lane instead of beyond it.
    const float share = std::clamp(rate * time().deltaTime, 0.0f, 1.0f);
    p.x += (kLanex[static_cast<std::size_t>(std::clamp(Index, 0, 2))] - p.x) * share;
    transform().setPosition(p);
    followGround();
    if (finishesHere) checkProgress();
    if (p.y < kFallenBelow) {
        log().write("AIplayer " + participantId + ": fell through at z " +
                    std::to_string(static_cast<int>(p.z)));
        ++crashes;
        Crash();
    }
}

void AIplayer::followGround() {
    PhysicsWorld* w = physics();
    if (!w) return;
    const glm::vec3 p = transform().position();
    const glm::vec3 down = transform().rotation() * glm::vec3(0, -1, 0);
    // The rays start at the rider's own origin, so its own layer and both rider layers are masked
    // out; otherwise a rider could be taken for the ground.
    const std::uint32_t notRiders = ~((1u << gameObject().layer()) | (1u << run_layers::kRider) |
                                      (1u << run_layers::kRiderSensors));
    const auto far = w->raycast(p, down, kGroundPointRay, notRiders, QueryTriggers::Ignore);
    // This keeps the rider's position, not the point hit. Over a gap nothing is hit and the last
    // position above ground stays, which is where Crash takes its x and y from.
    if (far && far->gameObject && far->gameObject->compareTag("Ground")) PositionGrnd = p;
    const auto near = w->raycast(p, down, kGroundRay, notRiders, QueryTriggers::Ignore);
    if (!near) {
        grounded_ = false;
    } else if (near->gameObject && near->gameObject->compareTag("Ground")) {
        grounded_ = true;
        // The height is learned only while a contact holds, because in a jump the ray's distance
        // includes the height jumped. A near hit on something other than ground leaves grounded_
        // unchanged.
        if (groundContacts_ > 0) standHeight_ = near->distance;
    }
}

void AIplayer::checkProgress() {
    const float z = transform().position().z;
    const double now = time().time;
    // Gaining 3 units moves the mark on, which takes about 0.07 s at speed 45. The intro and a
    // zero speed also renew it, so time spent waiting does not count as being stuck.
    if (z - progressZ_ >= kStuckBelow || intro_ || speed <= 0) {
        progressZ_ = z;
        progressAt_ = now;
        return;
    }
    if (now - progressAt_ < kStuckSeconds) return;
    log().write("AIplayer " + participantId + ": held up at z " +
                std::to_string(static_cast<int>(z)));
    ++crashes;
    progressZ_ = z;
    progressAt_ = now;
    Crash();
}

void AIplayer::fixedUpdate() {
    Rigidbody* b = body();
    if (!b || Isstop) return;
    // The jump's lighter pull, on this body alone: the world's gravity plus a lift.
    if (lowGravity_) b->addForce({0, kJumpGravity - kGravity, 0}, ForceMode::Acceleration);
    if (flying()) {
        const glm::vec3 p = transform().position();
        const float t = std::clamp(time().fixedDeltaTime * kFlightPull, 0.0f, 1.0f);
        // The pull moves the position while the body's vertical speed goes on acting as well;
        // reckonHeight models the same sum, so the two must change together.
        transform().setPosition({p.x, p.y + (run_geometry::kFlightHeight - p.y) * t, p.z});
    }
}

void AIplayer::easeModel(float dt) {
    if (!model) return;
    // The exponential makes the catch-up independent of the frame rate. At 1/60 s it covers about
    // 0.22 of the lag: 3 units give a step of 0.66, while 10 units would give 2.2 and are cut to
    // 1.
    glm::vec3 step = modelOffset_ * (1.0f - std::exp(-kModelCatchUp * dt));
    const float length = glm::length(step);
    if (length > kMostCorrectionStep) step *= kMostCorrectionStep / length;
    largestStep_ = std::max(largestStep_, std::min(length, kMostCorrectionStep));
    modelOffset_ -= step;
    if (glm::dot(modelOffset_, modelOffset_) < 1e-6f) modelOffset_ = glm::vec3(0.0f);
    model->transform().setLocalPosition(modelHome_ + modelOffset_);
}

glm::vec3 AIplayer::drawnPosition() const {
    return transform().position() + modelOffset_;
}

float AIplayer::syncTo(const glm::vec3& position, int lane) {
    const glm::vec3 from = transform().position();
    const float moved = glm::length(position - from);
    transform().setPosition(position);
    if (Rigidbody* b = body()) b->setPosition(position);
    // The model stays where it was drawn and catches up from there, so the jump does not
    // show. The rider has no turn, so the world offset is the local one.
    modelOffset_ += from - position;
    currentIndex = Index = std::clamp(lane, 0, 2);
    // Undoes what Crash left on a remote rider: the stop, the intro flag, the crash pose and the
    // zero speed.
    if (downUntilSync_) {
        downUntilSync_ = false;
        intro_ = false;
        setPose(kPoseRun);
        if (Rigidbody* b = body()) b->setVelocity(glm::vec3(0.0f));
        Resetspeed();
    }
    return moved;
}

glm::vec3 AIplayer::reckonHeight(glm::vec3 at, float verticalSpeed, RiderFlight flight,
                                 float ageSeconds, float& verticalSpeedNow) const {
    const float t = std::max(ageSeconds, 0.0f);
    verticalSpeedNow = verticalSpeed;
    if (flight == RiderFlight::Ground || t <= 0) return at;
    if (flight == RiderFlight::Ramp || flight == RiderFlight::Booster) {
        // dy/dt = v + k (H - y) with v fixed: y runs to H + v/k, as 1 - e^(-kt) of the way.
        const float goal = run_geometry::kFlightHeight + verticalSpeed / kFlightPull;
        at.y = goal + (at.y - goal) * std::exp(-kFlightPull * t);
        return at;
    }
    // From y 10 at speed 20, after 0.2 s: 10 + 4 - 2 = 12, with the speed down to 0. Full gravity
    // applies here because flyAs switches off the jump's lighter pull.
    const float fallen = at.y + verticalSpeed * t + 0.5f * kGravity * t * t;
    verticalSpeedNow = verticalSpeed + kGravity * t;
    // A fall stops on the ground under it: the ray looks down from the sync's height.
    if (PhysicsWorld* w = physics(); w && fallen < at.y) {
        const std::uint32_t notRiders =
            ~((1u << gameObject().layer()) | (1u << run_layers::kRider) |
              (1u << run_layers::kRiderSensors));
        // The origin stands standHeight_ above the ground, so the ray must reach that much beyond
        // the fall. From y 5 over ground at 0, with a fall to 1 and a stand height of 2.1, it
        // reaches 6.1, finds the ground at 5 and gives a floor of 2.1.
        const float reach = at.y - fallen + standHeight_;
        const auto ground = w->raycast(at, {0, -1, 0}, reach, notRiders, QueryTriggers::Ignore);
        const bool onGround =
            ground && ground->gameObject && ground->gameObject->compareTag("Ground");
        const float floor = onGround ? at.y - ground->distance + standHeight_ : fallen;
        if (floor > fallen) {
            // The min keeps the floor from lifting the rider above the height it was synced at.
            at.y = std::min(at.y, floor);
            verticalSpeedNow = 0;
            return at;
        }
    }
    at.y = fallen;
    return at;
}

void AIplayer::rideOff() {
    if (!Isstop || finishesHere || !inRace) return;
    Isstop = false;
    setPose(kPoseRun);
}

void AIplayer::catchUpLane(float ageSeconds) {
    if (ageSeconds <= 0 || !inRace || Isstop) return;
    glm::vec3 p = transform().position();
    const float lane = kLanex[static_cast<std::size_t>(std::clamp(Index, 0, 2))];
    // The closed form of update's lane easing: after 0.1 s, e^(-0.75), or about 0.47, of the
    // distance is left. Index must already hold the new lane when this is called.
    const float x = lane + (p.x - lane) * std::exp(-kPlayerLaneRate * ageSeconds);
    modelOffset_.x += p.x - x;
    p.x = x;
    transform().setPosition(p);
    if (Rigidbody* b = body()) b->setPosition(p);
}

bool AIplayer::launchedSince(float ageSeconds) const {
    // With a launch at 10.0 and the time now 10.1, an age of 0.2 gives 9.9 and true, while an age
    // of 0.05 gives 10.05 and false.
    return Isjumperon && time().time - static_cast<double>(ageSeconds) < launchedAt_;
}

void AIplayer::flyAs(float verticalSpeed, RiderFlight flight) {
    const bool wasFlying = flying();
    remoteBooster_ = flight == RiderFlight::Booster;
    remoteFlight_ = remoteBooster_ || flight == RiderFlight::Ramp;
    if (Rigidbody* b = body()) {
        const glm::vec3 v = b->velocity();
        b->setVelocity({v.x, verticalSpeed, v.z});
        // This asks flying() and not the synced flight alone, so a ramp launch of the rider's own
        // keeps gravity off even when the sync reports the ground.
        b->setUseGravity(!flying());
    }
    // The player's rider jumps and falls under the world's gravity alone.
    lowGravity_ = false;
    if (flying() != wasFlying) applyCollisionRules();
}

// --- Moves -----------------------------------------------------------------------------

void AIplayer::push(float up) {
    if (Rigidbody* b = body()) b->addForce({0, up, 0});
}

void AIplayer::MoveLeft() {
    // Only the target lane changes here; update carries the body across. At the outermost lane the
    // call does nothing, not even the hop.
    if (Index <= 0) return;
    Index -= 1;
    if (grounded_) push(kHopForce);
}

void AIplayer::MoveRight() {
    if (Index > 1) return;
    Index += 1;
    if (grounded_) push(kHopForce);
}

void AIplayer::Jump() {
    if (Isstop || !grounded_) return;
    push(kJumpForce);
    Isjump = true;
    setPose(random().range(1, 4));
    lowGravity_ = true;
    invoke("Revertback", 0.75f);
    // The lighter pull ends after 1 s at the latest; touching ground sooner clears it and cancels
    // this timer.
    invoke("Resetgravity", 1.0f);
}

void AIplayer::Slide() {
    if (Isbooster) return;
    setPose(kPoseSlide);
    invoke("Revertback", 0.75f);
    Isslide = true;
    applyCollisionRules();
    if (!Isshield) invoke("Disablecollision", 1.0f);
    Isjump = false;
    // The push down and the return to full gravity cut a jump short when the slide begins in the
    // air.
    push(-kPushDownForce);
    lowGravity_ = false;
}

void AIplayer::Resetgravity() {
    lowGravity_ = false;
    Isjump = false;
}

void AIplayer::Disablecollision() {
    Isslide = false;
    applyCollisionRules();
}

void AIplayer::Revertback() {
    setPose(kPoseRun);
}

void AIplayer::Makedoublefalse() {
    Isdoublecoins = false;
}

void AIplayer::Makemagnetfalse() {
    magnetEnabled = false;
    if (Magnetobj) Magnetobj->setActive(false);
}

void AIplayer::Makejumperfalse() {
    Isjumperon = false;
    Isbooster = false;
    // A ramp's flight ends here as in its rider's game; a booster's its rider is in goes on.
    remoteFlight_ = remoteBooster_;
    if (Rigidbody* b = body()) b->setUseGravity(!remoteFlight_);
    applyCollisionRules();
    setPose(kPoseRun);
}

void AIplayer::collideWith(int layer, bool on) {
    if (PhysicsWorld* w = physics()) w->ignoreLayerCollision(gameObject().layer(), layer, !on);
}

// As for the player's rider: the layers follow from what is running, so a slide ending in a
// ramp's flight cannot open the bars under it.
void AIplayer::applyCollisionRules() {
    // Flight passes through all three layers, a shield through bars and obstacles, and a slide
    // through bars only. Callers set their flags first, since the rules are read from them here.
    collideWith(run_layers::kDefault, !flying());
    collideWith(run_layers::kSlideBarriers, !(flying() || Isshield || Isslide));
    collideWith(run_layers::kObstacles, !(flying() || Isshield));
}

// --- Contacts --------------------------------------------------------------------------

void AIplayer::onCollisionEnter(const Collision& collision) {
    GameObject& other = collision.gameObject();
    if (other.compareTag("Ground")) {
        ++groundContacts_;
        Isjump = false;
        grounded_ = true;
        lowGravity_ = false;
        cancelInvoke("Resetgravity");
        PositionGrnd = transform().position();
    }
    const std::string& name = other.name();
    const bool wall = name == "jump_obstacke" || name == "slideobstacke" || name == "Platformobs";
    const bool obstacle = other.compareTag("Obstacle") || other.compareTag("Obstacle2");
    // The three named walls stop a rider even in flight, whereas tagged obstacles count only when
    // it is not flying.
    if (wall || (obstacle && !flying())) {
        const glm::vec3 p = transform().position();
        log().write("AIplayer " + participantId + ": crashed into " + name + " at z " +
                    std::to_string(static_cast<int>(p.z)) + ", lane " + std::to_string(Index));
        ++crashes;
        Crash();
    }
}

void AIplayer::onCollisionExit(const Collision& collision) {
    if (!collision.gameObject().compareTag("Ground")) return;
    // Ground pieces can overlap in contact: the next one may be entered before the last is left,
    // so the rider is off the ground only when the count is back to 0.
    groundContacts_ = std::max(0, groundContacts_ - 1);
    if (groundContacts_ == 0) grounded_ = false;
}

void AIplayer::onTriggerEnter(Collider& collider) {
    GameObject& other = collider.gameObject();
    if (other.compareTag("Clone")) other.setActive(false);
    // A coin an opponent takes is gone from the road for everyone, as on its own screen;
    // it is not the player's, so the player's counter does not count it.
    if (other.compareTag("Coin")) other.setActive(false);
    if (other.compareTag("Savepoint")) respawn_.z = other.transform().position().z;
    if (other.name() == "TheEnd" && finishesHere && TarnMultiManager::mee)
        TarnMultiManager::mee->computerFinished(participantId);
    // A second ramp met during the flight neither pushes again nor extends it. The flag goes up
    // before applyCollisionRules, which needs it to open the layers.
    if (other.compareTag("Jumper") && !Isjumperon) {
        Isjumperon = Isbooster = true;
        launchedAt_ = time().time;
        applyCollisionRules();
        if (Rigidbody* b = body()) b->setUseGravity(false);
        push(kRampPush);
        invoke("Makejumperfalse", kRampSeconds);
    }
}

void AIplayer::Crash() {
    // A rider already stopped cannot crash again, so several contacts in one pile-up run the rest
    // once.
    if (Isstop) return;
    cancelInvoke("Revertback");
    cancelInvoke("Jump");
    setPose(kPoseCrash);
    Isbooster = false;
    Isstop = true;
    intro_ = true;
    speed = 0;
    if (!inRace) return;
    // A remote player's rider is where its own game says: it lies until the next sync puts it
    // there, instead of going back to a save point its player never went back to.
    if (!finishesHere) {
        downUntilSync_ = true;
        return;
    }
    // In a race it is back at once, above its last ground point at the last save point.
    Isstop = false;
    intro_ = false;
    cancelInvoke("Revertback");
    setPose(kPoseRun);
    const glm::vec3 at{PositionGrnd.x, PositionGrnd.y + kRespawnRaise, respawn_.z};
    transform().setPosition(at);
    // A respawn can move z back, and an old mark would then read as no progress: from 500 to 400,
    // regaining the distance at speed 45 takes over 2 s, past the 1 s limit, and would bring on
    // another crash.
    progressZ_ = at.z;
    progressAt_ = time().time;
    if (Rigidbody* b = body()) {
        b->setPosition(at);
        b->setVelocity(glm::vec3(0.0f));
    }
    lowGravity_ = false;
    Resetspeed();
}

void AIplayer::Resetspeed() {
    Isstop = false;
    speed = restoreSpeed;
}

}  // namespace lr
