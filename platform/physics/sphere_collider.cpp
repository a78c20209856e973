/*
 * Keeps a sphere's local radius and builds its Bullet shape from that and the scale.
 */
#include "platform/physics/sphere_collider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace lr {

void SphereCollider::setRadius(float radius) {
    radius_ = std::abs(radius);
    shapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(const glm::vec3& scale) {
    const float r = radius_ * std::max({scale.x, scale.y, scale.z});
    // The floor keeps the radius positive when radius or scale is zero.
    return std::make_unique<btSphereShape>(std::max(r, 0.001f));
}

}  // namespace lr
