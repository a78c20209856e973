#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform_watcher.h"

class btCollisionObject;
class btCompoundShape;
class btEmptyShape;
class btRigidBody;

namespace lr {

class Collider;
class PhysicsWorld;

/// How addForce changes a body's velocity over the next fixed step of dt = 0.02 s.
enum class ForceMode {
    Force,           ///< a force in newtons: velocity += F·dt/m
    Impulse,         ///< an impulse in newton-seconds: velocity += F/m
    Acceleration,    ///< metres per second squared, mass ignored: velocity += F·dt
    VelocityChange,  ///< metres per second, mass ignored: velocity += F
};

/// Axes a body may not move along or turn about (world axes), as bit flags.
enum RigidbodyConstraints : std::uint32_t {
    kFreezeNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

/// A rigid body: the object moves under gravity, forces and contacts, and the physics world
/// writes its pose back to the Transform after every step. Its shape is made of the solid
/// colliders on its object and on children that have no body of their own.
///
/// Moving the Transform from game code teleports the body at the next step (also a sleeping
/// one, which wakes). A kinematic body is moved only by game code: it follows its Transform,
/// pushes dynamic bodies and is not pushed back. Velocities are world space, metres and
/// radians per second. Every setter may be called before the body is in the world; the value
/// is kept and applied when it joins.
class Rigidbody : public Component, private TransformWatcher {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    /// Kilograms; values at or below zero are refused with a log line.
    void setMass(float mass);

    glm::vec3 velocity() const;
    /// Components along frozen axes are dropped. Wakes the body.
    void setVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& radiansPerSecond);

    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);

    /// Linear and angular drag, per second: velocity shrinks by 1/(1 + drag·dt) a step.
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);

    std::uint32_t constraints() const { return constraints_; }
    /// A mask of RigidbodyConstraints. Velocity along newly frozen axes is zeroed.
    void setConstraints(std::uint32_t constraints);

    /// See ForceMode. Forces add up until the next step; impulses and velocity changes act at
    /// once. No effect on kinematic bodies. Wakes the body.
    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// The same for turning, about world axes through the body's origin.
    void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    /// The body's pose is its Transform's; setting it is a teleport.
    glm::vec3 position() const;
    void setPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void setRotation(const glm::quat& rotation);

    /// Stops it until something touches it, a force reaches it or it is moved.
    void sleep();
    void wakeUp();
    bool isSleeping() const;

    bool inWorld() const { return world_ != nullptr; }
    /// The velocity at the start of the last step (what an impact hit with).
    const glm::vec3& velocityBeforeStep() const { return velocityBeforeStep_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend Collider* colliderOf(const btCollisionObject* object, int childIndex);

    static constexpr std::size_t kTypicalSolids = 4;

    void transformMoved() override;

    /// Whether Bullet sees the compound of its solid colliders (false: none, or its one
    /// collider's own shape).
    bool usesCompound() const;
    void applyMassProperties();
    void applyDamping();
    void applyFactors();
    void applyGravity();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    std::uint32_t constraints_ = kFreezeNone;

    std::unique_ptr<btEmptyShape> emptyShape_;  ///< the shape while no solid collider joined
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;

    // The physics world's bookkeeping.
    PhysicsWorld* world_ = nullptr;
    std::uint32_t id_ = 0;
    std::vector<Collider*> solids_;  ///< compound children, in index order
    int builtLayer_ = 0;
    bool inBullet_ = false;
    bool moved_ = false;          ///< its transform moved since Bullet last saw it
    bool queued_ = false;         ///< on the world's list of bodies to look at
    bool movedThisStep_ = false;  ///< kinematic: game code moved it since the last step
    bool needsBuild_ = true;
    glm::vec3 velocityBeforeStep_{0.0f};
};

}  // namespace lr
