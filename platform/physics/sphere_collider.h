#pragma once

#include "platform/physics/collider.h"

namespace lr {

/// A sphere around the collider's centre. Under non-uniform scale the largest axis counts.
class SphereCollider : public Collider {
public:
    /// Local units (default 0.5).
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const glm::vec3& scale) override;

private:
    float radius_ = 0.5f;
};

}  // namespace lr
