#pragma once

#include "platform/physics/collider.h"

namespace lr {

/// A capsule around the collider's centre, along one local axis.
class CapsuleCollider : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    /// Local units (default 0.5).
    float radius() const { return radius_; }
    void setRadius(float radius);
    /// End to end, caps included, in local units (default 2); never less than two radii.
    float height() const { return height_; }
    void setHeight(float height);
    Axis direction() const { return direction_; }
    void setDirection(Axis axis);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const glm::vec3& scale) override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis direction_ = Axis::Y;
};

}  // namespace lr
