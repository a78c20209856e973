#include "platform/physics/bullet_world.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace lr {
namespace {

struct PairSide {
    int layer = 0;
    bool trigger = false;
    const Rigidbody* body = nullptr;  ///< the body it moves with, if any
};

bool describe(const btBroadphaseProxy* proxy, PairSide& out) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!object) return false;
    if (object->getUserIndex() == kBodyObject) {
        const Rigidbody* body = bodyOf(object);
        if (!body) return false;
        out = {body->gameObject().layer(), false, body};
        return true;
    }
    const auto* collider = static_cast<const Collider*>(object->getUserPointer());
    if (!collider) return false;
    out = {collider->gameObject().layer(), collider->isTrigger(), collider->attachedRigidbody()};
    return true;
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                         btBroadphaseProxy* proxy1) const {
    PairSide a;
    PairSide b;
    if (!describe(proxy0, a) || !describe(proxy1, b)) return false;
    if (!layers_.collides(a.layer, b.layer)) return false;
    // Parts of one body never touch each other.
    if (a.body && a.body == b.body) return false;
    // A trigger reports whatever moves through it or whatever it carries past; two solid
    // colliders need one dynamic body between them, or there is nothing to resolve or report.
    if (a.trigger || b.trigger) return a.body || b.body;
    const bool aDynamic = a.body && !a.body->isKinematic();
    const bool bDynamic = b.body && !b.body->isKinematic();
    return aDynamic || bDynamic;
}

BulletWorld::BulletWorld(const LayerCollisionMatrix& layers)
    : dispatcher(&configuration),
      world(&dispatcher, &broadphase, &solver, &configuration),
      filter(layers) {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    triggerAlgorithms = TriggerOverlapCreateFunc::installOn(dispatcher, configuration);
    // Static objects are refreshed by hand when game code moves them; everything else is
    // active and refreshed by Bullet.
    world.setForceUpdateAllAabbs(false);
}

BulletWorld::~BulletWorld() = default;

Rigidbody* bodyOf(const btCollisionObject* object) {
    if (!object || object->getUserIndex() != kBodyObject) return nullptr;
    return static_cast<Rigidbody*>(object->getUserPointer());
}

Collider* colliderOf(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kColliderObject) {
        return static_cast<Collider*>(object->getUserPointer());
    }
    Rigidbody* body = bodyOf(object);
    if (!body || body->solids_.empty()) return nullptr;
    // A compound with one child may report -1; indexes beyond the list are from a compound
    // rebuilt since the point was made.
    if (childIndex < 0) childIndex = 0;
    if (static_cast<std::size_t>(childIndex) >= body->solids_.size()) return nullptr;
    return body->solids_[static_cast<std::size_t>(childIndex)];
}

}  // namespace lr
