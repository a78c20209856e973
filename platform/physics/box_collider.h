#pragma once

#include <glm/vec3.hpp>

#include "platform/physics/collider.h"

namespace lr {

/// A box around the collider's centre.
class BoxCollider : public Collider {
public:
    /// Full edge lengths in local units (default 1 × 1 × 1); negative values count as
    /// positive.
    const glm::vec3& size() const { return size_; }
    void setSize(const glm::vec3& size);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const glm::vec3& scale) override;

private:
    glm::vec3 size_{1.0f};
};

}  // namespace lr
