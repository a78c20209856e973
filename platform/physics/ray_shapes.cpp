#include "platform/physics/ray_shapes.h"

#include <cmath>
#include <limits>

namespace lr {

std::optional<SegmentHit> segmentIntoBox(const btVector3& from, const btVector3& to,
                                         const btTransform& pose, const btVector3& halfExtents) {
    // Slabs in the box's own frame: the segment is inside the box where it is inside all
    // three, and enters it where it crosses the last of the near faces.
    const btVector3 origin = pose.invXform(from);
    const btVector3 along = pose.getBasis().transpose() * (to - from);
    btScalar enter = -std::numeric_limits<btScalar>::infinity();
    btScalar leave = std::numeric_limits<btScalar>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar h = halfExtents[axis];
        if (std::abs(along[axis]) < SIMD_EPSILON) {
            if (origin[axis] < -h || origin[axis] > h) return std::nullopt;
            continue;
        }
        btScalar near = (-h - origin[axis]) / along[axis];
        btScalar far = (h - origin[axis]) / along[axis];
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    if (enterAxis < 0 || enter < 0 || enter > 1 || leave < 0) return std::nullopt;
    btVector3 normal(0, 0, 0);
    normal[enterAxis] = along[enterAxis] > 0 ? -1 : 1;
    return SegmentHit{enter, pose.getBasis() * normal};
}

std::optional<SegmentHit> segmentIntoSphere(const btVector3& from, const btVector3& to,
                                            const btVector3& centre, btScalar radius) {
    const btVector3 along = to - from;
    const btVector3 offset = from - centre;
    const btScalar a = along.length2();
    const btScalar c = offset.length2() - radius * radius;
    if (a < SIMD_EPSILON || c < 0) return std::nullopt;  // no length, or starting inside
    const btScalar b = offset.dot(along);
    const btScalar discriminant = b * b - a * c;
    if (b > 0 || discriminant < 0) return std::nullopt;  // heading away, or passing by
    const btScalar t = (-b - std::sqrt(discriminant)) / a;
    if (t > 1) return std::nullopt;
    return SegmentHit{t, (offset + along * t) / radius};
}

}  // namespace lr
