/*
 * Puts a component's interface on one Bullet body and keeps Bullet's mass, damping, gravity and
 * axis factors in step with the component's fields. Property setters store a value, then call an
 * apply method that pushes it down; applyMassProperties() ends by running applyGravity() and
 * applyFactors() too. The Bullet body exists from construction, so these setters work before a
 * world is joined. onEnable() joins the world, while onDisable() and the destructor leave it.
 * Position and rotation go through the transform, and transformMoved() reports moves to the world.
 */
#include "platform/physics/rigidbody.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/bullet_memory.h"
#include "platform/physics/physics_world.h"

namespace lr {
namespace {

// Bullet damps by (1 - d)^dt; we want 1/(1 + drag·dt) per fixed step.
float bulletDamping(float drag) {
    // No drag needs no power, and a negative value is treated as none.
    if (drag <= 0) return 0;
    const float dt = GameTime::kFixedDeltaTime;
    // Raising the wanted per-step factor to 1/dt gives a per-second factor, which Bullet's own
    // power of dt turns back. With drag 1 and dt 0.02 a step keeps 1/1.02, about 0.98; over 50
    // steps that leaves about 0.37, so the damping returned is about 0.63.
    const float perSecond = std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt);
    return 1.0f - perSecond;
}

// A set freeze bit gives its axis factor 0 and a clear one gives 1, so multiplying a velocity by
// the result stops only the frozen axes.
btVector3 axisFactors(std::uint32_t constraints, std::uint32_t x, std::uint32_t y,
                      std::uint32_t z) {
    return {(constraints & x) ? 0.0f : 1.0f, (constraints & y) ? 0.0f : 1.0f,
            (constraints & z) ? 0.0f : 1.0f};
}

}  // namespace

// The comma expression runs installBulletMemory() before the empty shape is allocated. That shape
// fills in until the body gets a real one. The compound is made with false, so it keeps no
// bounding-volume tree over its children.
Rigidbody::Rigidbody()
    : emptyShape_((installBulletMemory(), std::make_unique<btEmptyShape>())),
      compound_(std::make_unique<btCompoundShape>(false)) {
    // The null argument is the motion state: Bullet moves no transform by itself, and the world
    // carries poses in both directions.
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, emptyShape_.get());
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserIndex(2);  // kBodyObject
    body_->setUserPointer(this);
    // Room for the solid colliders of nearly any body, so a body first built mid-run (on a
    // track piece laid late) allocates nothing.
    solids_.reserve(kTypicalSolids);
    // Slow bodies keep moving well below Bullet's default sleep speeds (0.8 m/s).
    body_->setSleepingThresholds(0.1f, 0.1f);
    applyDamping();
}

Rigidbody::~Rigidbody() {
    // A body that is in no world has nothing to leave; one that still is must go before its Bullet
    // objects are freed.
    if (world_) world_->removeBody(*this);
}

void Rigidbody::setMass(float mass) {
    // Written as a negated test so that NaN is refused too; infinity fails the second test. A
    // refused mass leaves the old one in force.
    if (!(mass > 0) || !std::isfinite(mass)) {
        log().write("Rigidbody on " + gameObject().name() + ": mass " + std::to_string(mass) +
                    " refused; it must be above 0");
        return;
    }
    mass_ = mass;
    applyMassProperties();
}

glm::vec3 Rigidbody::velocity() const {
    return toGlm(body_->getLinearVelocity());
}

void Rigidbody::setVelocity(const glm::vec3& velocity) {
    body_->setLinearVelocity(toBt(velocity) * body_->getLinearFactor());
    // A sleeping body is not integrated, so without waking it the new velocity would have no
    // effect. Kinematic bodies need no wake: applyMassProperties() disables their deactivation.
    if (!isKinematic_) body_->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
    return toGlm(body_->getAngularVelocity());
}

void Rigidbody::setAngularVelocity(const glm::vec3& radiansPerSecond) {
    body_->setAngularVelocity(toBt(radiansPerSecond) * body_->getAngularFactor());
    if (!isKinematic_) body_->activate(true);
}

void Rigidbody::setUseGravity(bool use) {
    useGravity_ = use;
    applyGravity();
    if (!isKinematic_) body_->activate(true);
}

void Rigidbody::setIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    // Kinematic or not decides Bullet's flags, mass and pairs: the world re-adds the body.
    applyMassProperties();
    // Handed back to physics it moves at once, even if it slept while held still.
    if (!kinematic) body_->forceActivationState(ACTIVE_TAG);
    // Comes last, so the world re-adds the body with its new flags and mass already in place.
    if (world_) world_->bodyChanged(*this);
}

void Rigidbody::setDrag(float drag) {
    drag_ = drag < 0 ? 0 : drag;
    applyDamping();
}

void Rigidbody::setAngularDrag(float drag) {
    angularDrag_ = drag < 0 ? 0 : drag;
    applyDamping();
}

void Rigidbody::setConstraints(std::uint32_t constraints) {
    constraints_ = constraints & kFreezeAll;
    applyFactors();
}

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
    // A kinematic body has mass 0 in Bullet, so forces have nothing to act on.
    if (isKinematic_) return;
    const btVector3 f = toBt(force);
    // Bullet applies the linear factor itself to forces and impulses, not to set velocities.
    switch (mode) {
        case ForceMode::Force:
            body_->applyCentralForce(f);
            break;
        case ForceMode::Impulse:
            body_->applyCentralImpulse(f);
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels Bullet's division by it: an acceleration of 2 on a
            // mass of 5 becomes a force of 10, which again gives 2.
            body_->applyCentralForce(f * mass_);
            break;
        case ForceMode::VelocityChange:
            // Takes effect at once and skips the mass altogether, so the factor has to be applied
            // here by hand.
            body_->setLinearVelocity(body_->getLinearVelocity() + f * body_->getLinearFactor());
            break;
    }
    body_->activate(true);
}

void Rigidbody::addTorque(const glm::vec3& torque, ForceMode mode) {
    if (isKinematic_) return;
    const btVector3 t = toBt(torque);
    const btVector3 factor = body_->getAngularFactor();
    // Acceleration and velocity change ignore the inertia, as they ignore mass for forces.
    switch (mode) {
        case ForceMode::Force:
            body_->applyTorque(t);
            break;
        case ForceMode::Impulse:
            body_->applyTorqueImpulse(t);
            break;
        case ForceMode::Acceleration:
            // Adds one fixed step's worth straight to the velocity: 10 rad/s² about a free axis
            // adds 10 × 0.02 = 0.2 rad/s per call. Call it every fixed step for a steady
            // acceleration.
            body_->setAngularVelocity(body_->getAngularVelocity() +
                                      t * factor * GameTime::kFixedDeltaTime);
            break;
        case ForceMode::VelocityChange:
            body_->setAngularVelocity(body_->getAngularVelocity() + t * factor);
            break;
    }
    body_->activate(true);
}

glm::vec3 Rigidbody::position() const {
    return transform().position();
}

void Rigidbody::setPosition(const glm::vec3& position) {
    // The Bullet body is not touched here; the world takes the move from the transform when it
    // next syncs.
    transform().setPosition(position);
}

glm::quat Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::setRotation(const glm::quat& rotation) {
    transform().setRotation(rotation);
}

void Rigidbody::sleep() {
    if (isKinematic_) return;
    // Both velocities are cleared first, so a body woken later starts from rest instead of
    // resuming its old motion.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() {
    if (!isKinematic_) body_->activate(true);
}

bool Rigidbody::usesCompound() const {
    return body_->getCollisionShape() == compound_.get();
}

bool Rigidbody::isSleeping() const {
    return body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::onEnable() {
    PhysicsWorld* world = engine().system<PhysicsWorld>();
    if (!world) {
        log().contractError("Rigidbody on " + gameObject().name() +
                            ": the engine has no PhysicsWorld; add one with "
                            "engine.addSystem(std::make_unique<PhysicsWorld>(engine))");
        // The component then belongs to no world and is not stepped, though its setters still work
        // on the Bullet body.
        return;
    }
    world->addBody(*this);
}

void Rigidbody::onDisable() {
    if (world_) world_->removeBody(*this);
}

void Rigidbody::transformMoved() {
    if (world_) world_->noteMoved(*this);
}

void Rigidbody::applyMassProperties() {
    if (isKinematic_) {
        // Mass 0 keeps contacts and forces from pushing the body, and DISABLE_DEACTIVATION keeps
        // Bullet's sleep timer from putting it to sleep.
        body_->setMassProps(0, btVector3(0, 0, 0));
        body_->setCollisionFlags(body_->getCollisionFlags() |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
        body_->setActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        const btCollisionShape* shape = body_->getCollisionShape();
        // The empty shape and a compound without children have no volume to take an inertia from.
        // The fallback is 2/5 of mass times radius squared with radius 1, so a mass of 5 gets 2
        // about each axis.
        if (shape != emptyShape_.get() &&
            (shape != compound_.get() || compound_->getNumChildShapes() > 0)) {
            shape->calculateLocalInertia(mass_, inertia);
        } else {
            // No shape yet: a unit sphere's, so it still turns sensibly.
            inertia.setValue(0.4f * mass_, 0.4f * mass_, 0.4f * mass_);
        }
        body_->setCollisionFlags(body_->getCollisionFlags() &
                                 ~btCollisionObject::CF_KINEMATIC_OBJECT);
        body_->setMassProps(mass_, inertia);
        // The world-space tensor is derived from the inertia just set, so this has to follow
        // setMassProps().
        body_->updateInertiaTensor();
        // The plain setActivationState() will not leave DISABLE_DEACTIVATION, so a body that was
        // kinematic must be forced out of it or it would never sleep.
        if (body_->getActivationState() == DISABLE_DEACTIVATION) {
            body_->forceActivationState(ACTIVE_TAG);
        }
    }
    // Runs after the mass is set, because Bullet's setGravity() turns the acceleration into a
    // force using the current mass.
    applyGravity();
    applyFactors();
}

void Rigidbody::applyDamping() {
    body_->setDamping(bulletDamping(drag_), bulletDamping(angularDrag_));
}

void Rigidbody::applyFactors() {
    const std::uint32_t c = constraints_;
    const btVector3 linear = axisFactors(c, kFreezePositionX, kFreezePositionY, kFreezePositionZ);
    const btVector3 angular = axisFactors(c, kFreezeRotationX, kFreezeRotationY, kFreezeRotationZ);
    body_->setLinearFactor(linear);
    body_->setAngularFactor(angular);
    // Bullet adds its gyroscopic term to the angular velocity without the angular factor, so
    // a body spinning about its free axes would creep about a frozen one. Frozen bodies go
    // without it (the term only matters for long, fast-spinning shapes anyway).
    int flags = body_->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    if ((c & kFreezeRotation) == 0) flags |= BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    body_->setFlags(flags);
    // Stops motion already under way on axes that have just been frozen: with only Y frozen, (3,
    // -4, 0) becomes (3, 0, 0).
    body_->setLinearVelocity(body_->getLinearVelocity() * linear);
    body_->setAngularVelocity(body_->getAngularVelocity() * angular);
}

void Rigidbody::applyGravity() {
    // Until a world is joined the default gravity is used.
    const glm::vec3 g = world_ ? world_->gravity() : PhysicsWorld::kDefaultGravity;
    if (useGravity_) {
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(toBt(g));
    } else {
        // Zero gravity alone would not last: Bullet gives a body the world's gravity when it is
        // added, unless this flag is set.
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
}

}  // namespace lr
