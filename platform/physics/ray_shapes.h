#pragma once

// Internal to platform/physics: closed-form ray hits on the two shapes the game is made of.
#include <btBulletCollisionCommon.h>

#include <optional>

namespace lr {

/// Where along a segment (0 at its start, 1 at its end) it first enters a shape, and the
/// shape's outward normal there, in world space.
struct SegmentHit {
    btScalar fraction;
    btVector3 normal;
};

/// The segment's entry into a box placed by `pose`; none when it misses or starts inside.
std::optional<SegmentHit> segmentIntoBox(const btVector3& from, const btVector3& to,
                                         const btTransform& pose, const btVector3& halfExtents);
/// The segment's entry into a sphere; none when it misses or starts inside.
std::optional<SegmentHit> segmentIntoSphere(const btVector3& from, const btVector3& to,
                                            const btVector3& centre, btScalar radius);

}  // namespace lr
