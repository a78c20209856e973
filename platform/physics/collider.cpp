/*
 * Links a collider's settings and its enabled state to the physics world. Enabling registers it,
 * and from then on setting changes and transform moves are passed to that world; without one,
 * setters just store their values.
 */
#include "platform/physics/collider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

namespace lr {

Collider::Collider() = default;

Collider::~Collider() {
    // The engine calls onDisable first; this covers a collider freed some other way.
    if (world_) world_->removeCollider(*this);
}

// Setting the same value again returns early and so costs no rebuild.
void Collider::setIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    shapeChanged();
}

void Collider::setCenter(const glm::vec3& center) {
    if (center_ == center) return;
    center_ = center;
    shapeChanged();
}

void Collider::setFriction(float friction) {
    friction_ = friction < 0 ? 0 : friction;
    shapeChanged();
}

// Clamped to 0..1 before it is stored: 1.5 becomes 1 and -0.2 becomes 0.
void Collider::setBounciness(float bounciness) {
    bounciness_ = bounciness < 0 ? 0 : (bounciness > 1 ? 1 : bounciness);
    shapeChanged();
}

void Collider::shapeChanged() {
    if (world_) world_->colliderChanged(*this);
}

void Collider::releaseShape() {
    // The order matters: the world lets go first, then the Bullet object is freed, and last the
    // shape that object points to.
    if (world_) world_->removeCollider(*this);
    object_.reset();
    shape_.reset();
}

void Collider::onEnable() {
    PhysicsWorld* world = engine().system<PhysicsWorld>();
    // Without a physics world the collider logs the error and stays enabled but inert.
    if (!world) {
        log().contractError(typeName() + " on " + gameObject().name() +
                            ": the engine has no PhysicsWorld; add one with "
                            "engine.addSystem(std::make_unique<PhysicsWorld>(engine))");
        return;
    }
    world->addCollider(*this);
}

void Collider::onDisable() {
    if (world_) world_->removeCollider(*this);
}

void Collider::transformMoved() {
    if (world_) world_->noteMoved(*this);
}

}  // namespace lr
