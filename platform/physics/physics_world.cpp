#include "platform/physics/physics_world.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <string>

#include "platform/core/engine.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/bullet_memory.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world_raycast.h"

namespace lr {
namespace {

struct Pose {
    glm::vec3 position;
    glm::quat rotation;
};

// Where a collider's shape sits in the world: its object's pose, moved by its scaled centre.
Pose shapePose(const Collider& c) {
    const Transform& t = c.transform();
    const glm::quat q = t.rotation();
    return {t.position() + q * (c.center() * t.lossyScale()), q};
}

// A body's only solid collider, sitting on the body's own object at its origin, is the body's
// shape itself: a compound around one child costs Bullet allocations each time the body
// meets something new, which a rider rolling down an endless track does all the time.
// Convex shapes only, so ray hits and contact points still name the collider by index 0.
bool isBodyShape(const Collider& c, const Rigidbody& b, std::size_t solidCount,
                 const btCollisionShape& shape) {
    return solidCount == 1 && &c.gameObject() == &b.gameObject() && c.center() == glm::vec3(0.0f) &&
           shape.isConvex();
}

template <class T>
void eraseOne(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

}  // namespace

std::uint64_t PhysicsWorld::bulletHeapAllocations() {
    return lr::bulletHeapAllocations();
}

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine),
      bullet_(std::make_unique<BulletWorld>(layers_)),
      contacts_(std::make_unique<ContactTracker>()) {
    bullet_->world.setGravity(toBt(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
    // Components normally leave before the systems go (the engine frees objects first); any
    // still here are cut loose so they never reach a dead world.
    contacts_->clear();
    for (Collider* c : colliders_) {
        if (!c) continue;
        removeObjectFromBullet(*c);
        c->world_ = nullptr;
        c->body_ = nullptr;
        c->childIndex_ = -1;
    }
    for (Rigidbody* b : bodies_) {
        removeBodyFromBullet(*b);
        b->world_ = nullptr;
        b->solids_.clear();
    }
}

// --- Settings -------------------------------------------------------------------------------

void PhysicsWorld::setGravity(const glm::vec3& gravity) {
    gravity_ = gravity;
    bullet_->world.setGravity(toBt(gravity));
    // Bullet passes a new gravity only to awake bodies; every body must feel it.
    for (Rigidbody* b : bodies_) {
        b->applyGravity();
        if (b->useGravity() && !b->isKinematic()) b->body_->activate(true);
    }
}

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
    if (!LayerCollisionMatrix::valid(a) || !LayerCollisionMatrix::valid(b)) {
        engine_.log().write("ignoreLayerCollision(" + std::to_string(a) + ", " + std::to_string(b) +
                            "): layers are 0..31; nothing changed");
        return;
    }
    if (layers_.ignored(a, b) == ignore) return;
    layers_.setIgnored(a, b, ignore);
    // Bullet keeps pairs it already found and never looks again at pairs it refused while
    // they overlap, so the objects of one side are taken out and put back at the next step.
    // Either side will do; the smaller costs less.
    std::size_t onA = 0;
    std::size_t onB = 0;
    for (Collider* c : colliders_) {
        if (!c) continue;
        const int layer = layerOf(*c);
        onA += layer == a;
        onB += layer == b;
    }
    dirtyLayerMask_ |= 1u << (onA <= onB ? a : b);
    layersDirty_ = true;
}

bool PhysicsWorld::getIgnoreLayerCollision(int a, int b) const {
    return layers_.ignored(a, b);
}

// --- Registration ---------------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& c) {
    if (c.world_) return;
    c.world_ = this;
    c.id_ = nextId_++;
    c.body_ = nullptr;
    c.childIndex_ = -1;
    c.needsBuild_ = true;
    c.slot_ = static_cast<std::uint32_t>(colliders_.size());
    colliders_.push_back(&c);
    // These hold a collider at most once each: with room for all, no step grows them.
    movedColliders_.reserve(colliders_.capacity());
    bodyTriggers_.reserve(colliders_.capacity());
    wokenStatics_.reserve(colliders_.capacity());
    c.transform().addWatcher(c);
    anyNeedsBuild_ = true;
}

void PhysicsWorld::removeCollider(Collider& c) {
    if (c.world_ != this) return;
    detachCollider(c);
    if (c.slot_ < colliders_.size() && colliders_[c.slot_] == &c) {
        colliders_[c.slot_] = nullptr;
        ++leftColliders_;
    }
    c.transform().removeWatcher(c);
    if (c.queued_) eraseOne(movedColliders_, &c);
    c.queued_ = false;
    c.moved_ = false;
    c.world_ = nullptr;
}

void PhysicsWorld::colliderChanged(Collider& c) {
    c.needsBuild_ = true;
    anyNeedsBuild_ = true;
}

void PhysicsWorld::addBody(Rigidbody& b) {
    if (b.world_) return;
    b.world_ = this;
    b.id_ = nextId_++;
    b.needsBuild_ = true;
    bodies_.push_back(&b);
    movedBodies_.reserve(bodies_.capacity());  // queued at most once each: no step grows it
    b.transform().addWatcher(b);
    b.applyGravity();
    anyNeedsBuild_ = true;
    attachmentsDirty_ = true;
}

void PhysicsWorld::removeBody(Rigidbody& b) {
    if (b.world_ != this) return;
    for (Collider* c : colliders_) {
        if (!c) continue;
        if (c->body_ != &b) continue;
        detachCollider(*c);
        c->needsBuild_ = true;
    }
    removeBodyFromBullet(b);
    while (b.compound_->getNumChildShapes() > 0) {
        b.compound_->removeChildShapeByIndex(b.compound_->getNumChildShapes() - 1);
    }
    b.body_->setCollisionShape(b.emptyShape_.get());
    b.solids_.clear();
    eraseOne(bodies_, &b);
    b.transform().removeWatcher(b);
    if (b.queued_) eraseOne(movedBodies_, &b);
    b.queued_ = false;
    b.moved_ = false;
    b.world_ = nullptr;
    anyNeedsBuild_ = true;
    attachmentsDirty_ = true;
}

void PhysicsWorld::bodyChanged(Rigidbody& b) {
    b.needsBuild_ = true;
    anyNeedsBuild_ = true;
}

void PhysicsWorld::noteMoved(Collider& c) {
    c.moved_ = true;
    if (c.queued_) return;
    c.queued_ = true;
    movedColliders_.push_back(&c);
}

void PhysicsWorld::noteMoved(Rigidbody& b) {
    b.moved_ = true;
    if (b.queued_) return;
    b.queued_ = true;
    movedBodies_.push_back(&b);
}

Rigidbody* PhysicsWorld::resolveBody(const Collider& c) const {
    for (Transform* t = &c.transform(); t; t = t->parent()) {
        for (const auto& comp : t->gameObject().components()) {
            auto* body = dynamic_cast<Rigidbody*>(comp.get());
            if (body && body->world_ == this) return body;
        }
    }
    return nullptr;
}

int PhysicsWorld::layerOf(const Collider& c) const {
    return c.gameObject().layer();
}

// --- Building Bullet's side ------------------------------------------------------------------

void PhysicsWorld::compactColliders() {
    std::erase(colliders_, nullptr);
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        colliders_[i]->slot_ = static_cast<std::uint32_t>(i);
    leftColliders_ = 0;
}

void PhysicsWorld::syncStructure() {
    // Never inside a walk of the list: this is where every step and ray cast begins.
    if (leftColliders_ > 0) compactColliders();
    if (attachmentsDirty_) {
        attachmentsDirty_ = false;
        for (Collider* c : colliders_) {
            if (!c) continue;
            if (!c->needsBuild_ && resolveBody(*c) != c->body_) {
                c->needsBuild_ = true;
                anyNeedsBuild_ = true;
            }
        }
    }
    if (anyNeedsBuild_) {
        anyNeedsBuild_ = false;
        for (Collider* c : colliders_) {
            if (!c) continue;
            if (c->needsBuild_) buildCollider(*c);
        }
        for (Rigidbody* b : bodies_) {
            if (b->needsBuild_) rebuildBody(*b);
        }
    }
    if (layersDirty_) refreshLayers();
}

void PhysicsWorld::buildCollider(Collider& c) {
    detachCollider(c);
    if (c.shape_) c.shapeReplaced(std::move(c.shape_), glm::abs(c.builtScale_));
    c.needsBuild_ = false;
    Rigidbody* body = resolveBody(c);
    c.body_ = body;  // the shape may depend on what it moves with
    c.builtScale_ = c.transform().lossyScale();
    c.shape_ = c.makeShape(glm::abs(c.builtScale_));
    c.moved_ = false;
    c.builtLayer_ = layerOf(c);
    if (!c.shape_) {
        c.body_ = nullptr;
        return;
    }
    if (body && !c.isTrigger()) {
        body->needsBuild_ = true;  // the body's compound takes it in
        return;
    }
    if (!c.object_) c.object_ = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.object_;
    o.setCollisionShape(c.shape_.get());
    o.setUserIndex(kColliderObject);
    o.setUserPointer(&c);
    o.setFriction(c.friction());
    o.setRestitution(c.bounciness());
    int flags = body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    // Static objects sleep until game code moves them, so Bullet does not refresh their
    // bounds each step; a trigger riding a body wakes and sleeps with it.
    o.forceActivationState(body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    if (body) bodyTriggers_.push_back(&c);
    placeColliderObject(c);
    addObjectToBullet(c);
}

void PhysicsWorld::detachCollider(Collider& c) {
    if (c.body_ && c.childIndex_ >= 0) {
        // Out of the compound at once, so it never holds a freed shape. Bullet fills the gap
        // with its last child; the list of children follows suit so indexes stay true.
        Rigidbody& b = *c.body_;
        const auto i = static_cast<std::size_t>(c.childIndex_);
        if (!b.usesCompound()) {
            // Its shape is the body's: the body leaves Bullet (dropping every pair made for
            // that shape) until it is rebuilt.
            if (i < b.solids_.size() && b.solids_[i] == &c) {
                removeBodyFromBullet(b);
                b.body_->setCollisionShape(b.emptyShape_.get());
                b.solids_.clear();
            }
        } else if (i < b.solids_.size() && b.solids_[i] == &c) {
            b.compound_->removeChildShapeByIndex(c.childIndex_);
            b.compound_->recalculateLocalAabb();
            std::swap(b.solids_[i], b.solids_.back());
            b.solids_.pop_back();
            if (i < b.solids_.size()) b.solids_[i]->childIndex_ = static_cast<int>(i);
        }
        b.needsBuild_ = true;
        anyNeedsBuild_ = true;
    }
    if (c.body_ && c.childIndex_ < 0) eraseOne(bodyTriggers_, &c);
    if (c.wokenForAStep_) {
        eraseOne(wokenStatics_, &c);
        c.wokenForAStep_ = false;
    }
    removeObjectFromBullet(c);
    c.body_ = nullptr;
    c.childIndex_ = -1;
}

void PhysicsWorld::rebuildBody(Rigidbody& b) {
    removeBodyFromBullet(b);
    btCompoundShape& compound = *b.compound_;
    while (compound.getNumChildShapes() > 0) {
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    }
    for (Collider* c : b.solids_) c->childIndex_ = -1;
    b.solids_.clear();

    const Transform& t = b.transform();
    const glm::vec3 bodyPosition = t.position();
    const glm::quat bodyRotation = t.rotation();
    const glm::quat toBody = glm::inverse(bodyRotation);
    for (Collider* c : colliders_) {
        if (!c) continue;
        if (c->body_ != &b || c->isTrigger() || !c->shape_) continue;
        c->childIndex_ = static_cast<int>(b.solids_.size());
        b.solids_.push_back(c);
    }
    btRigidBody& body = *b.body_;
    if (b.solids_.empty()) {
        body.setCollisionShape(b.emptyShape_.get());
    } else if (Collider& only = *b.solids_.front();
               isBodyShape(only, b, b.solids_.size(), *only.shape_)) {
        body.setCollisionShape(only.shape_.get());
    } else {
        for (Collider* c : b.solids_) {
            const Pose pose = shapePose(*c);
            compound.addChildShape(
                toBt(toBody * (pose.position - bodyPosition), toBody * pose.rotation),
                c->shape_.get());
        }
        body.setCollisionShape(&compound);
    }
    // Bullet keeps one friction per body: the first solid collider's.
    if (!b.solids_.empty()) {
        body.setFriction(b.solids_.front()->friction());
        body.setRestitution(b.solids_.front()->bounciness());
    }
    b.applyMassProperties();
    const btTransform pose = toBt(bodyPosition, bodyRotation);
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    b.moved_ = false;
    for (Collider* c : b.solids_) c->moved_ = false;
    b.builtLayer_ = b.gameObject().layer();
    b.needsBuild_ = false;
    addBodyToBullet(b);
}

void PhysicsWorld::addBodyToBullet(Rigidbody& b) {
    if (b.inBullet_) return;
    bullet_->world.addRigidBody(b.body_.get());
    b.inBullet_ = true;
}

void PhysicsWorld::removeBodyFromBullet(Rigidbody& b) {
    if (!b.inBullet_) return;
    bullet_->world.removeRigidBody(b.body_.get());
    b.inBullet_ = false;
}

void PhysicsWorld::addObjectToBullet(Collider& c) {
    if (c.inBullet_ || !c.object_) return;
    bullet_->world.addCollisionObject(c.object_.get());
    c.inBullet_ = true;
    wakeForAStep(c);
}

void PhysicsWorld::wakeForAStep(Collider& c) {
    // A static object that came or moved is awake for the next step, so it meets even what
    // sleeps (Bullet looks at no pair of two sleepers); then it sleeps again.
    if (c.body_ || c.wokenForAStep_) return;
    c.wokenForAStep_ = true;
    c.object_->forceActivationState(ACTIVE_TAG);
    wokenStatics_.push_back(&c);
}

void PhysicsWorld::sleepWokenStatics() {
    for (Collider* c : wokenStatics_) {
        c->wokenForAStep_ = false;
        if (c->object_ && !c->body_) c->object_->forceActivationState(ISLAND_SLEEPING);
    }
    wokenStatics_.clear();
}

void PhysicsWorld::removeObjectFromBullet(Collider& c) {
    if (!c.inBullet_) return;
    bullet_->world.removeCollisionObject(c.object_.get());
    c.inBullet_ = false;
}

void PhysicsWorld::placeColliderObject(Collider& c) {
    const Pose pose = shapePose(c);
    c.object_->setWorldTransform(toBt(pose.position, pose.rotation));
    c.object_->setInterpolationWorldTransform(c.object_->getWorldTransform());
    if (!c.inBullet_) return;
    bullet_->world.updateSingleAabb(c.object_.get());
    wakeForAStep(c);
}

void PhysicsWorld::refreshLayers() {
    layersDirty_ = false;
    const std::uint32_t mask = dirtyLayerMask_;
    dirtyLayerMask_ = 0;
    auto touched = [mask](int layer) { return (mask >> layer) & 1u; };
    for (Collider* c : colliders_) {
        if (!c) continue;
        if (!c->inBullet_ || !touched(layerOf(*c))) continue;
        removeObjectFromBullet(*c);
        addObjectToBullet(*c);
    }
    for (Rigidbody* b : bodies_) {
        if (!b->inBullet_ || !touched(b->gameObject().layer())) continue;
        removeBodyFromBullet(*b);
        addBodyToBullet(*b);
    }
}

// --- Each step --------------------------------------------------------------------------------

void PhysicsWorld::sceneLoaded() {
    syncStructure();
}

void PhysicsWorld::fixedStep(float dt) {
    syncStructure();
    syncTransforms();
    for (Rigidbody* b : bodies_) b->velocityBeforeStep_ = b->velocity();
    matchTriggersToBodies();
    stepBullet(dt);
    ++steps_;
    writeBackPoses();
    restStillKinematicBodies();
    sleepWokenStatics();
    contacts_->gather(bullet_->dispatcher);
    contacts_->deliver();
}

void PhysicsWorld::syncTransforms() {
    // Indexes, not iterators: a sync may hear of further moves.
    for (std::size_t i = 0; i < movedBodies_.size(); ++i) {
        Rigidbody& b = *movedBodies_[i];
        b.queued_ = false;
        syncBody(b);
    }
    movedBodies_.clear();
    for (std::size_t i = 0; i < movedColliders_.size(); ++i) {
        Collider& c = *movedColliders_[i];
        c.queued_ = false;
        syncCollider(c);
    }
    movedColliders_.clear();
    // Scale changes above rebuild shapes now rather than a step late.
    if (anyNeedsBuild_) syncStructure();
}

void PhysicsWorld::syncBody(Rigidbody& b) {
    if (!b.inBullet_) return;
    if (b.gameObject().layer() != b.builtLayer_) {
        // A new layer means new pairs: take it out and put it back.
        b.builtLayer_ = b.gameObject().layer();
        removeBodyFromBullet(b);
        addBodyToBullet(b);
    }
    if (!b.moved_) return;
    b.moved_ = false;
    const Transform& t = b.transform();
    btRigidBody& body = *b.body_;
    const btTransform pose = toBt(t.position(), t.rotation());
    body.setWorldTransform(pose);
    if (b.isKinematic()) {
        // Bullet derives its push from the move, which it only sees while the body is awake.
        b.movedThisStep_ = true;
        if (body.getActivationState() == ISLAND_SLEEPING)
            body.forceActivationState(DISABLE_DEACTIVATION);
        return;
    }
    // A teleport: no sweep from the old place, and a sleeping body wakes where it lands.
    body.setInterpolationWorldTransform(pose);
    body.activate(true);
    bullet_->world.updateSingleAabb(&body);
}

void PhysicsWorld::syncCollider(Collider& c) {
    if (!c.shape_) return;
    if (layerOf(c) != c.builtLayer_) {
        c.builtLayer_ = layerOf(c);
        if (c.body_ && c.childIndex_ >= 0) {
            // A compound child collides on its body's layer; nothing to redo.
        } else if (c.inBullet_) {
            removeObjectFromBullet(c);
            addObjectToBullet(c);
        }
    }
    if (!c.moved_) return;
    c.moved_ = false;
    if (c.transform().lossyScale() != c.builtScale_) {
        colliderChanged(c);
        return;
    }
    if (c.object_ && c.inBullet_) {
        placeColliderObject(c);
    } else if (c.body_ && c.childIndex_ >= 0 && c.body_->usesCompound()) {
        // Moved on its body by game code.
        const Transform& bt = c.body_->transform();
        const glm::quat toBody = glm::inverse(bt.rotation());
        const Pose pose = shapePose(c);
        c.body_->compound_->updateChildTransform(
            c.childIndex_, toBt(toBody * (pose.position - bt.position()), toBody * pose.rotation));
    }
}

void PhysicsWorld::matchTriggersToBodies() {
    // A trigger on a sleeping body sleeps too: Bullet then skips it against everything else
    // asleep and keeps the contacts it last found, so it goes on reporting what it rests in
    // without working them out again each step. It is placed by hand whenever it moves.
    for (Collider* c : bodyTriggers_) {
        if (!c->inBullet_) continue;
        const bool awake = c->body_->body_->isActive();
        btCollisionObject& o = *c->object_;
        if (awake == (o.getActivationState() != ISLAND_SLEEPING)) continue;
        o.forceActivationState(awake ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    }
}

void PhysicsWorld::restStillKinematicBodies() {
    // Bullet never puts a kinematic body to sleep, so one that game code no longer moves
    // would be refreshed every step for ever. After a step in which it stood still (Bullet
    // has just worked out its speed as zero) it sleeps until it is moved again.
    for (Rigidbody* b : bodies_) {
        if (!b->inBullet_ || !b->isKinematic()) continue;
        if (b->movedThisStep_) {
            b->movedThisStep_ = false;
            continue;
        }
        btRigidBody& body = *b->body_;
        if (body.getActivationState() == ISLAND_SLEEPING) continue;
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.forceActivationState(ISLAND_SLEEPING);
    }
}

void PhysicsWorld::stepBullet(float dt) {
    // No sub-stepping: the engine's fixed step is the physics step.
    bullet_->world.stepSimulation(dt, 0, dt);
}

void PhysicsWorld::writeBackPoses() {
    for (Rigidbody* b : bodies_) {
        if (!b->inBullet_ || b->isKinematic() || !b->body_->isActive()) continue;
        const btTransform& pose = b->body_->getWorldTransform();
        Transform& t = b->transform();
        t.setPositionAndRotation(toGlm(pose.getOrigin()), toGlm(pose.getRotation()));
        b->moved_ = false;
        // Its solid colliders moved with it; that is no move of theirs.
        for (Collider* c : b->solids_) c->moved_ = false;
    }
}

// --- Queries ----------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance,
                                                std::uint32_t layerMask, QueryTriggers triggers) {
    const float length = glm::length(ray.direction);
    if (!(length > 0) || !std::isfinite(length) || !std::isfinite(ray.origin.x) ||
        !std::isfinite(ray.origin.y) || !std::isfinite(ray.origin.z)) {
        engine_.log().write("raycast: the ray needs a finite origin and a non-zero direction");
        return std::nullopt;
    }
    if (!(maxDistance > 0)) return std::nullopt;
    syncStructure();
    syncTransforms();
    return castRay(bullet_->broadphase, ray.origin, ray.direction / length, maxDistance, layerMask,
                   triggers == QueryTriggers::Collide);
}

}  // namespace lr
