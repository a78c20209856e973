#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/transform_watcher.h"

class btCollisionObject;
class btCollisionShape;

namespace lr {

class PhysicsWorld;
class Rigidbody;

/// The base of every collider: a shape on an object, solid or trigger.
///
/// A collider belongs to the nearest enabled Rigidbody on its object or an ancestor and moves
/// with it; with no body above it, it is static (it still follows its transform when game
/// code moves it). It takes part only while it is enabled and its object is active, and needs
/// a PhysicsWorld system on the engine. Size fields are in the object's local units: the
/// object's world scale applies.
///
/// Contact calls reach the components of the collider's object and, for a collider on a
/// child of a body, of the body's object too. A trigger reports onTriggerEnter/Stay/Exit with
/// whatever it overlaps; two solid colliders report onCollisionEnter/Stay/Exit. A pair of
/// static colliders, or of a static and a kinematic solid collider, reports nothing.
class Collider : public Component, private TransformWatcher {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    /// Centre of the shape in the object's local space.
    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& center);
    /// Friction coefficient (default 0.6) and bounciness (restitution, 0..1, default 0).
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);

    /// The body this collider moves with, or null when it is static (or not in the world).
    Rigidbody* attachedRigidbody() const { return body_; }
    /// Whether it is in the physics world now.
    bool inWorld() const { return world_ != nullptr; }

    void onEnable() override;
    void onDisable() override;

protected:
    /// Builds the Bullet shape for this collider at the given world scale (absolute values).
    /// Return null (after a log line) when the settings make no shape.
    virtual std::unique_ptr<btCollisionShape> makeShape(const glm::vec3& scale) = 0;
    /// The shape made at `scale` is being replaced (the collider is rebuilt, or switched off
    /// and on again); a subclass whose shapes are dear to make may keep it for the next
    /// makeShape() at the same scale. By default it is freed.
    virtual void shapeReplaced(std::unique_ptr<btCollisionShape> /*shape*/,
                               const glm::vec3& /*scale*/) {}
    /// Subclasses call this when a size setting changes: the shape is rebuilt before the next
    /// step.
    void shapeChanged();
    /// Leaves the world and frees the shape now; a subclass whose shape points into its own
    /// data calls it from its destructor.
    void releaseShape();

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    void transformMoved() override;

    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};
    float friction_ = 0.6f;
    float bounciness_ = 0.0f;

    // The physics world's bookkeeping.
    PhysicsWorld* world_ = nullptr;
    std::uint32_t id_ = 0;       ///< registration serial: orders contact calls
    Rigidbody* body_ = nullptr;  ///< resolved owner body
    int childIndex_ = -1;        ///< index in the body's compound shape; -1 when not a child
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  ///< own object: static or trigger colliders
    glm::vec3 builtScale_{1.0f};
    int builtLayer_ = 0;
    bool inBullet_ = false;       ///< object_ added to the Bullet world
    bool moved_ = false;          ///< its transform moved since Bullet last saw it
    bool queued_ = false;         ///< on the world's list of colliders to look at
    bool wokenForAStep_ = false;  ///< static, came or moved: awake for the coming step
    bool needsBuild_ = true;      ///< shape or attachment must be (re)made
    std::uint32_t slot_ = 0;      ///< its place in the world's list of colliders
};

}  // namespace lr
