#include "platform/physics/box_collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <glm/common.hpp>

#include "platform/physics/bullet_convert.h"

namespace lr {

void BoxCollider::setSize(const glm::vec3& size) {
    size_ = glm::abs(size);
    shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(const glm::vec3& scale) {
    // Bullet keeps its margin inside the half extents, so the surface is where it is asked.
    const glm::vec3 half = glm::max(size_ * scale * 0.5f, glm::vec3(0.001f));
    return std::make_unique<btBoxShape>(toBt(half));
}

}  // namespace lr
