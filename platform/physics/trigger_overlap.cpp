/*
 * Decides whether a trigger overlaps a convex shape and reports a yes as a single contact point.
 * installOn wraps Bullet's create function for each pair of convex types; CreateCollisionAlgorithm
 * then builds a TriggerOverlapAlgorithm when either object has no contact response and no shared
 * manifold is passed in, and otherwise forwards to the wrapped function. processCollision tries
 * the closed form for spheres and boxes first and falls back to GJK. The manifold carries the
 * answer: one point for an overlap, none for a gap.
 */
#include "platform/physics/trigger_overlap.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <optional>

namespace lr {
namespace {

bool isTrigger(const btCollisionObjectWrapper* w) {
    return !w->getCollisionObject()->hasContactResponse();
}

/// How far a sphere's surface is from a box (placed by `box`), negative when it overlaps.
btScalar sphereToBox(const btVector3& centre, btScalar radius, const btBoxShape& shape,
                     const btTransform& box) {
    // In the box's own frame the nearest point is the centre clamped to the half extents. With
    // half extents of 1, a centre at (3, 0, 0) and radius 1, the nearest point is (1, 0, 0) and
    // the gap 2 - 1 = 1.
    const btVector3 local = box.invXform(centre);
    const btVector3& half = shape.getHalfExtentsWithMargin();
    btVector3 nearest = local;
    nearest.setMax(-half);
    nearest.setMin(half);
    // A centre inside the box is its own nearest point, so the result is then -radius however deep
    // it lies. The sign is right; the size is not a true depth.
    return (local - nearest).length() - radius;
}

/// The gap between two shapes where a closed form is at hand (spheres and boxes, most of
/// what triggers meet), negative when they overlap; none for other shapes.
std::optional<btScalar> gapInClosedForm(const btConvexShape& a, const btTransform& at,
                                        const btConvexShape& b, const btTransform& bt) {
    const int aType = a.getShapeType();
    const int bType = b.getShapeType();
    if (aType == SPHERE_SHAPE_PROXYTYPE && bType == SPHERE_SHAPE_PROXYTYPE) {
        // Bullet's sphere returns its radius as its margin, so no cast is needed. Radii 0.5 and 1
        // with centres 1.2 apart give -0.3.
        return (at.getOrigin() - bt.getOrigin()).length() - a.getMargin() - b.getMargin();
    }
    if (aType == SPHERE_SHAPE_PROXYTYPE && bType == BOX_SHAPE_PROXYTYPE) {
        return sphereToBox(at.getOrigin(), a.getMargin(), static_cast<const btBoxShape&>(b), bt);
    }
    if (aType == BOX_SHAPE_PROXYTYPE && bType == SPHERE_SHAPE_PROXYTYPE) {
        return sphereToBox(bt.getOrigin(), b.getMargin(), static_cast<const btBoxShape&>(a), at);
    }
    return std::nullopt;
}

/// Overlap, or not, of two convex shapes, as one contact point of depth 0 or less.
class TriggerOverlapAlgorithm : public btCollisionAlgorithm {
public:
    TriggerOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                            const btCollisionObjectWrapper* body0,
                            const btCollisionObjectWrapper* body1)
        : btCollisionAlgorithm(info) {
        const btCollisionObject* a = body0->getCollisionObject();
        const btCollisionObject* b = body1->getCollisionObject();
        // Without a manifold, for a pair the dispatcher filters out, processCollision does
        // nothing.
        if (m_dispatcher->needsCollision(a, b)) manifold_ = m_dispatcher->getNewManifold(a, b);
    }
    ~TriggerOverlapAlgorithm() override {
        if (manifold_) m_dispatcher->releaseManifold(manifold_);
    }
    // A copy would release the same manifold twice.
    TriggerOverlapAlgorithm(const TriggerOverlapAlgorithm&) = delete;
    TriggerOverlapAlgorithm& operator=(const TriggerOverlapAlgorithm&) = delete;

    void processCollision(const btCollisionObjectWrapper* body0,
                          const btCollisionObjectWrapper* body1, const btDispatcherInfo&,
                          btManifoldResult* result) override {
        if (!manifold_) return;
        const auto* a = static_cast<const btConvexShape*>(body0->getCollisionShape());
        const auto* b = static_cast<const btConvexShape*>(body1->getCollisionShape());
        const btTransform& at = body0->getWorldTransform();
        const btTransform& bt = body1->getWorldTransform();
        if (const std::optional<btScalar> gap = gapInClosedForm(*a, at, *b, bt)) {
            // Cleared before the test, or the previous run's point would outlive the overlap. A
            // gap of exactly 0 still counts as touching.
            manifold_->clearManifold();
            if (*gap > 0) return;
            result->setPersistentManifold(manifold_);
            // The normal is a fixed up and the position the second shape's origin; neither is a
            // computed touching spot.
            result->addContactPoint(btVector3(0, 1, 0), bt.getOrigin(), *gap);
            return;
        }
        // Bullet's convex shapes are a core grown by their margin (a sphere is a point grown
        // by its radius): the shapes overlap when their cores come within both margins.
        btGjkEpaSolver2::sResults gap;
        const btVector3 guess = bt.getOrigin() - at.getOrigin();
        const bool apart = btGjkEpaSolver2::Distance(a, at, b, bt, guess, gap);
        // Distance returns false both when the cores intersect and when GJK fails; only the status
        // tells them apart. On failure the manifold is left uncleared, so the last answer stands.
        if (!apart && gap.status != btGjkEpaSolver2::sResults::Penetrating) return;  // no answer
        manifold_->clearManifold();
        const btScalar margins = a->getMargin() + b->getMargin();
        // With margins of 0.04 each, cores 0.05 apart give -0.03, an overlap, and cores 0.1 apart
        // give 0.02, a gap. Intersecting cores report -0.08 at any depth, which spares the costly
        // depth search.
        const btScalar depth = apart ? gap.distance - margins : -margins;
        if (depth > 0) return;
        result->setPersistentManifold(manifold_);
        // The normal points from the second shape to the first. Cores that touch or intersect have
        // no usable distance to divide by, so up is used.
        const btVector3 normal = apart && gap.distance > SIMD_EPSILON
                                     ? (gap.witnesses[0] - gap.witnesses[1]) / gap.distance
                                     : btVector3(0, 1, 0);
        result->addContactPoint(normal, apart ? gap.witnesses[1] : bt.getOrigin(), depth);
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_) manifolds.push_back(manifold_);
    }

private:
    btPersistentManifold* manifold_ = nullptr;
};

}  // namespace

btCollisionAlgorithm* TriggerOverlapCreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    // A compound's children share its manifold with the other children: Bullet's way there.
    const bool own = info.m_manifold == nullptr;
    if (!own || !(isTrigger(body0) || isTrigger(body1)))
        return bullets_->CreateCollisionAlgorithm(info, body0, body1);
    // The memory comes from the dispatcher's pool, hence placement new; it goes back through the
    // dispatcher, not through delete.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerOverlapAlgorithm));
    return new (memory) TriggerOverlapAlgorithm(info, body0, body1);
}

std::vector<std::unique_ptr<TriggerOverlapCreateFunc>> TriggerOverlapCreateFunc::installOn(
    btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration) {
    std::vector<std::unique_ptr<TriggerOverlapCreateFunc>> funcs;
    // Both orders of a pair are registered, since the dispatcher looks functions up by first and
    // second type.
    for (int a = 0; a < CONCAVE_SHAPES_START_HERE; ++a) {
        if (!btBroadphaseProxy::isConvex(a)) continue;
        for (int b = 0; b < CONCAVE_SHAPES_START_HERE; ++b) {
            if (!btBroadphaseProxy::isConvex(b)) continue;
            btCollisionAlgorithmCreateFunc* bullets =
                configuration.getCollisionAlgorithmCreateFunc(a, b);
            if (!bullets) continue;
            funcs.push_back(std::make_unique<TriggerOverlapCreateFunc>(bullets));
            // The dispatcher keeps a raw pointer. Each function is allocated on its own, so its
            // address holds while the vector grows.
            dispatcher.registerCollisionCreateFunc(a, b, funcs.back().get());
        }
    }
    return funcs;
}

}  // namespace lr
