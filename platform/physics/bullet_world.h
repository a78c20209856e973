#pragma once

// Bullet's world objects, owned together by PhysicsWorld. Internal to platform/physics.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/physics/layer_collision_matrix.h"
#include "platform/physics/trigger_overlap.h"

namespace lr {

class Collider;
class Rigidbody;

/// What a Bullet collision object stands for: its user index says which pointer its user
/// pointer holds.
enum BulletObjectKind : int {
    kColliderObject = 1,  ///< a static or trigger collider with an object of its own
    kBodyObject = 2,      ///< a Rigidbody; its compound's children are its solid colliders
};

/// Decides which pairs of objects Bullet looks at: the layer switch, and which kinds of
/// objects report to each other at all.
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const LayerCollisionMatrix& layers) : layers_(layers) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                 btBroadphaseProxy* proxy1) const override;

private:
    const LayerCollisionMatrix& layers_;
};

struct BulletWorld {
    explicit BulletWorld(const LayerCollisionMatrix& layers);
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDefaultCollisionConfiguration configuration;
    std::vector<std::unique_ptr<TriggerOverlapCreateFunc>> triggerAlgorithms;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    PairFilter filter;
};

/// The collider a Bullet object and, for a body, compound child index stand for; null when
/// the index is stale.
Collider* colliderOf(const btCollisionObject* object, int childIndex);
Rigidbody* bodyOf(const btCollisionObject* object);

}  // namespace lr
