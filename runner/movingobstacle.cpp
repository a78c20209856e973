/*
 * Keeps a vehicle ahead of the rider by writing new positions further along z. Each frame, update
 * first brings it back if the rider has passed it, then casts a ray for obstacles from wherever it
 * now stands; the trigger and collision handlers move it off what it touches. The jumps keep x, so
 * the vehicle stays in its lane. Until the delayed Findrider has taken a rider, update does
 * nothing and lead gives 0, which also holds back the contact jumps.
 */
#include "runner/movingobstacle.h"

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "runner/straight_rider.h"

namespace lr {

const HandlerTableBase* MovingObstacle::handlers() const {
    static const HandlerTable<MovingObstacle> table({{"Findrider", &MovingObstacle::Findrider}});
    return &table;
}

Rigidbody* MovingObstacle::body() const {
    return gameObject().getComponent<Rigidbody>();
}

void MovingObstacle::start() {
    // The name has to match the entry in handlers().
    invoke("Findrider", kRiderAfter);
}

void MovingObstacle::Findrider() {
    if (!rider) rider = findFollowedRider(engine());
    riderKnown_ = static_cast<bool>(rider);
}

float MovingObstacle::lead() const {
    // riderKnown_ holds back a rider set in the scene until Findrider has run; the second test
    // covers a reference that has become empty since.
    if (!riderKnown_ || !rider) return 0;
    return transform().position().z - rider->transform().position().z;
}

void MovingObstacle::resetRotation() {
    transform().setRotation(glm::quat(1, 0, 0, 0));
}

void MovingObstacle::jumpForward(float distance, float height) {
    const glm::vec3 p = transform().position();
    transform().setPosition({p.x, height, p.z + distance});
}

void MovingObstacle::hopForward(float height) {
    // Gives 300 to 699, as the upper bound is exclusive.
    jumpForward(static_cast<float>(random().range(kMinHop, kMaxHop)), height);
}

void MovingObstacle::respawnAhead() {
    const int choices = isBackward ? 3 : 2;
    const float offset = kRespawnOffsets[static_cast<std::size_t>(random().range(0, choices))];
    // Touching a ground trigger puts the body to sleep, so it is woken before it is dropped in
    // again.
    if (Rigidbody* b = body()) {
        b->wakeUp();
        b->setVelocity(glm::vec3(0));
    }
    const glm::vec3 p = transform().position();
    const float riderZ = rider->transform().position().z;
    // With the rider at z = 1000, the offsets 400, 600 and 800 give 1350, 1550 and 1750.
    transform().setPosition({p.x, kResetHeight, riderZ - kPassedBy + offset});
    onRamp = false;
    resetRotation();
}

void MovingObstacle::update() {
    if (!riderKnown_ || !rider) return;
    if (rider->transform().position().z - kPassedBy > transform().position().z) respawnAhead();

    PhysicsWorld* world = engine().system<PhysicsWorld>();
    if (!world) return;
    if (auto hit = world->raycast(transform().position(), transform().forward(), kLookAhead)) {
        const GameObject& other = hit->collider->gameObject();
        if (other.compareTag("Obstacle") || other.compareTag("SlideObstacles")) {
            jumpForward(kJumpAhead, kResetHeight);
        }
    }
}

void MovingObstacle::onTriggerEnter(Collider& other) {
    resetRotation();
    const GameObject& object = other.gameObject();
    if (object.compareTag("Ground")) {
        if (Rigidbody* b = body()) {
            b->sleep();
            b->setVelocity(glm::vec3(0));
        }
        transform().setPosition(transform().position() + glm::vec3(0, kGroundRaise, 0));
    }
    if (object.compareTag("Obstacle") && lead() > kTriggerLead) hopForward(kResetHeight);
    if (object.compareTag("SlideObstacles") && lead() > kTriggerLead) {
        jumpForward(kShortHop, kResetHeight);
    }
    if (object.name() == "ramp") onRamp = true;
}

void MovingObstacle::onCollisionEnter(const Collision& collision) {
    resetRotation();
    const GameObject& object = collision.gameObject();
    if (object.compareTag("Ground")) {
        if (Rigidbody* b = body()) {
            b->setVelocity(glm::vec3(0));
            b->setAngularVelocity(glm::vec3(0));
        }
    }
    // Read once, before any move, so a jump below cannot change the test for the next one. The
    // nearest respawn is about 350 ahead, right at this limit, but well over the 250 that the
    // trigger handler asks for.
    const bool farAhead = lead() > kCollisionLead;
    if (object.compareTag("Obstacle") && farAhead) hopForward(kResetHeight);
    if ((object.compareTag("MagicBox") || object.compareTag("Shield") ||
         object.compareTag("Key")) &&
        farAhead) {
        jumpForward(kShortHop, kLowHeight);
    }
    const bool ramp = object.name() == "ramp";
    if ((object.compareTag("SlideObstacles") || ramp) && farAhead) {
        jumpForward(kShortHop, kResetHeight);
    }
    if (ramp) onRamp = true;
}

void MovingObstacle::onCollisionStay(const Collision& collision) {
    const GameObject& object = collision.gameObject();
    // Runs again while the contact lasts, so a vehicle still touching an obstacle after its first
    // jump moves on again, with the lead measured afresh.
    if (lead() <= kCollisionLead) return;
    if (object.compareTag("Obstacle")) hopForward(kResetHeight);
    if (object.compareTag("SlideObstacles")) jumpForward(kShortHop, kResetHeight);
}

}  // namespace lr
