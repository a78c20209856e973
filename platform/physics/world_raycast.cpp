/*
 * Finds the nearest accepted collider along a ray by walking Bullet's broadphase. castRay limits
 * the ray to the world's bounds and hands it to RayWalk, which meets boxes and spheres in closed
 * form and leaves other shapes to Bullet's own test. Both routes end in
 * NearestHit::addSingleResult, which filters the hit and keeps the smallest fraction. Fractions
 * run from 0 to 1 along the segment, so the cast, the inside test and the final distance must all
 * use the same length.
 */
#include "platform/physics/world_raycast.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/game_object.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/collider.h"
#include "platform/physics/ray_shapes.h"

namespace lr {
namespace {

// Hits this close to the origin come from a shape the ray starts inside (Bullet reports
// those at the start); like the game expects, they do not count.
constexpr float kInsideDistance = 1e-4f;

// Bullet starts m_closestHitFraction at 1, the segment's end; each accepted hit lowers it, so
// farther shapes can be dropped early.
class NearestHit : public btCollisionWorld::RayResultCallback {
public:
    NearestHit(std::uint32_t mask, bool triggers, float length)
        : mask_(mask), triggers_(triggers), length_(length) {}

    // Replaces Bullet's own group and mask test, so layers and triggers are the only filter here.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() == kBodyObject) return true;  // children are checked one by one
        const Collider* c = colliderOf(object, -1);
        return c && accepts(*c);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                             bool normalInWorldSpace) override {
        // For a compound, Bullet passes the child's index in m_triangleIndex. Without shape info
        // the index is -1, meaning the object's shape is not split into children.
        const int child = (r.m_collisionObject->getUserIndex() == kBodyObject && r.m_localShapeInfo)
                              ? r.m_localShapeInfo->m_triangleIndex
                              : -1;
        Collider* c = colliderOf(r.m_collisionObject, child);
        // Returning the unchanged fraction rejects the hit and lets the search go on behind it.
        if (!c || !accepts(*c)) return m_closestHitFraction;
        // The fraction becomes metres first: 0.00001 of a 5 m ray is 0.00005 m, which is skipped.
        if (r.m_hitFraction * length_ < kInsideDistance) return m_closestHitFraction;
        // On a tie the first hit stays. While nothing is found yet, a hit at fraction 1, right at
        // the end of the ray, is still taken.
        if (r.m_hitFraction >= m_closestHitFraction && hit_) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        hit_ = c;
        // A normal in the object's frame needs its rotation to become world space.
        normal_ = normalInWorldSpace
                      ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }

    Collider* hit() const { return hit_; }
    const btVector3& normal() const { return normal_; }

private:
    bool accepts(const Collider& c) const {
        if (c.isTrigger() && !triggers_) return false;
        const int layer = c.gameObject().layer();
        // The range check comes before the shift, which is undefined for a negative count or one
        // of 32 and more. Mask 4 accepts only layer 2.
        return layer >= 0 && layer < 32 && ((mask_ >> layer) & 1u);
    }

    std::uint32_t mask_;
    bool triggers_;
    float length_;
    Collider* hit_ = nullptr;
    btVector3 normal_{0, 0, 0};
};

/// Bullet's own walk of the broadphase along a ray, except that boxes and spheres, nearly
/// everything the game is built from, are met in closed form instead of by Bullet's general
/// convex cast, which costs ten times as much for the same answer.
class RayWalk : public btBroadphaseRayCallback {
public:
    // Fills in the fields Bullet's tree walk reads to test the ray against bounding boxes. A zero
    // component gets a huge inverse in place of a division by zero: a 10 m ray along +z has
    // inverses (large, large, 1) and m_lambda_max 10.
    RayWalk(const btVector3& from, const btVector3& to, NearestHit& result)
        : from_(from), to_(to), result_(result) {
        const btVector3 direction = (to - from).normalized();
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] =
                direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (result_.m_closestHitFraction == 0) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // Filtering before any geometry saves the shape test for objects that cannot count.
        if (!result_.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        const btTransform& pose = object->getWorldTransform();
        std::optional<SegmentHit> hit;
        switch (shape->getShapeType()) {
            case BOX_SHAPE_PROXYTYPE:
                hit = segmentIntoBox(
                    from_, to_, pose,
                    static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin());
                break;
            case SPHERE_SHAPE_PROXYTYPE:
                hit = segmentIntoSphere(from_, to_, pose.getOrigin(),
                                        static_cast<const btSphereShape*>(shape)->getRadius());
                break;
            default:
                // Bullet calls addSingleResult itself here, once per hit it finds, so nothing is
                // left to add afterwards. A ray has no orientation, hence the identity rotations.
                btCollisionWorld::rayTestSingle(btTransform(btMatrix3x3::getIdentity(), from_),
                                                btTransform(btMatrix3x3::getIdentity(), to_),
                                                object, shape, pose, result_);
                return true;
        }
        if (hit && hit->fraction <= result_.m_closestHitFraction) {
            // No shape info goes along, because the object's whole shape is one box or sphere; the
            // true below says the normal is already in world space.
            btCollisionWorld::LocalRayResult found(object, nullptr, hit->normal, hit->fraction);
            result_.addSingleResult(found, true);
        }
        return true;
    }

private:
    btVector3 from_;
    btVector3 to_;
    NearestHit& result_;
};

}  // namespace

std::optional<RaycastHit> castRay(btBroadphaseInterface& broadphase, const glm::vec3& origin,
                                  const glm::vec3& unitDirection, float maxDistance,
                                  std::uint32_t layerMask, bool includeTriggers) {
    // An unlimited ray ends just past the farthest corner of everything in the world: a
    // shorter segment keeps Bullet's hit fraction precise.
    btVector3 low;
    btVector3 high;
    broadphase.getBroadphaseAabb(low, high);
    const glm::vec3 lo = toGlm(low);
    const glm::vec3 hi = toGlm(high);
    // Negated so that NaN bounds end here too.
    if (!(hi.x >= lo.x)) return std::nullopt;  // an empty world
    float reach = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the corner number picks high or low on one axis: corner 5, binary 101, is
        // (hi.x, lo.y, hi.z).
        const glm::vec3 p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y,
                          (corner & 4) ? hi.z : lo.z);
        reach = std::max(reach, glm::length(p - origin));
    }
    // With bounds from -10 to 10 on each axis and the origin at the centre, the farthest corner is
    // 17.32 away, so an infinite ray is cut to 18.32 while a maxDistance of 5 stays 5.
    const float length = std::min(maxDistance, reach + 1.0f);
    const glm::vec3 end = origin + unitDirection * length;

    NearestHit callback(layerMask, includeTriggers, length);
    RayWalk walk(toBt(origin), toBt(end), callback);
    broadphase.rayTest(toBt(origin), toBt(end), walk);
    Collider* c = callback.hit();
    if (!c) return std::nullopt;
    RaycastHit hit;
    hit.collider = c;
    hit.gameObject = &c->gameObject();
    hit.rigidbody = c->attachedRigidbody();
    // A fraction of 0.25 on an 8 m ray is 2 m. This holds only because unitDirection has length 1.
    hit.distance = callback.m_closestHitFraction * length;
    hit.point = origin + unitDirection * hit.distance;
    hit.normal = glm::normalize(toGlm(callback.normal()));
    return hit;
}

}  // namespace lr
