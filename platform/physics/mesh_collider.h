#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/physics/collider.h"

class btTriangleMesh;

namespace lr {

/// A collider made from a mesh: either its convex hull (ramps and curved pieces, on static or
/// moving objects) or the triangles themselves (ground; static or kinematic only, a Bullet
/// limit: on a dynamic body the hull is used instead, with a log line).
class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    /// Vertices in local units; `indices` are triangles, three per face (the hull ignores
    /// them). Bad indices are logged and the mesh is refused.
    void setMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

    /// Convex hull (true) or triangle mesh (false, the default).
    bool convex() const { return convex_; }
    void setConvex(bool convex);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const glm::vec3& scale) override;
    void shapeReplaced(std::unique_ptr<btCollisionShape> shape, const glm::vec3& scale) override;

private:
    std::unique_ptr<btCollisionShape> makeHull(const glm::vec3& scale) const;
    void prepareHull();

    std::vector<glm::vec3> vertices_;
    std::vector<std::uint32_t> indices_;
    bool convex_ = false;
    std::unique_ptr<btTriangleMesh> triangles_;  ///< what a triangle-mesh shape points into
    /// A hull ready for the next build at preparedScale_: made as the mesh was set, at the
    /// scale the object had then, or the one the last build made.
    std::unique_ptr<btCollisionShape> preparedHull_;
    glm::vec3 preparedScale_{0.0f};
};

}  // namespace lr
