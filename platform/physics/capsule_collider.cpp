/*
 * Stores the capsule's settings, made non-negative where they are lengths, and builds the matching
 * Bullet shape when asked. Each setter reports the change so the shape is remade.
 */
#include "platform/physics/capsule_collider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>

namespace lr {

void CapsuleCollider::setRadius(float radius) {
    radius_ = std::abs(radius);
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = std::abs(height);
    shapeChanged();
}

void CapsuleCollider::setDirection(Axis axis) {
    direction_ = axis;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(const glm::vec3& scale) {
    const int along = static_cast<int>(direction_);
    float across = 0;
    for (int i = 0; i < 3; ++i) {
        if (i != along) across = std::max(across, scale[i]);
    }
    // A round capsule can't stretch unevenly, so the larger cross scale wins. Radius 0.5, height 2
    // along Y and scale (1, 3, 2) give r = 1 and a straight part of 6 - 2 = 4.
    const float r = std::max(radius_ * across, 0.001f);
    // Bullet's height is the straight part between the caps.
    const float straight = std::max(height_ * scale[along] - 2.0f * r, 0.0f);
    switch (direction_) {
        case Axis::X:
            return std::make_unique<btCapsuleShapeX>(r, straight);
        case Axis::Z:
            return std::make_unique<btCapsuleShapeZ>(r, straight);
        case Axis::Y:
            break;
    }
    return std::make_unique<btCapsuleShape>(r, straight);
}

}  // namespace lr
