#include "platform/physics/mesh_collider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <glm/common.hpp>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/rigidbody.h"

namespace lr {
namespace {

// A hull's margin rounds its corners outward; keep it small so ramps sit where drawn.
constexpr float kHullMargin = 0.01f;

}  // namespace

MeshCollider::MeshCollider() = default;

MeshCollider::~MeshCollider() {
    // The triangle shape points into triangles_, which goes before the base's members do.
    releaseShape();
}

void MeshCollider::setMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices) {
    if (indices.size() % 3 != 0) {
        log().write("MeshCollider on " + gameObject().name() + ": " +
                    std::to_string(indices.size()) +
                    " indices is not whole triangles; mesh not changed");
        return;
    }
    for (std::uint32_t i : indices) {
        if (i >= vertices.size()) {
            log().write("MeshCollider on " + gameObject().name() + ": index " + std::to_string(i) +
                        " past the " + std::to_string(vertices.size()) +
                        " vertices; mesh not changed");
            return;
        }
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    prepareHull();
    shapeChanged();
}

void MeshCollider::setConvex(bool convex) {
    if (convex_ == convex) return;
    convex_ = convex;
    prepareHull();
    shapeChanged();
}

void MeshCollider::prepareHull() {
    // Made while the scene is built rather than by the first step or ray cast to meet the
    // collider, which may come minutes into a run: working out a hull takes from the heap.
    preparedHull_.reset();
    if (!convex_ || vertices_.empty()) return;
    preparedScale_ = glm::abs(transform().lossyScale());
    preparedHull_ = makeHull(preparedScale_);
}

void MeshCollider::shapeReplaced(std::unique_ptr<btCollisionShape> shape, const glm::vec3& scale) {
    // A piece switched off and laid again needs the same hull: kept, it is not worked out
    // anew (nor the heap asked for it) each time. A hull prepared for a new mesh wins.
    if (!convex_ || preparedHull_ || shape->getShapeType() != CONVEX_HULL_SHAPE_PROXYTYPE) return;
    preparedHull_ = std::move(shape);
    preparedScale_ = scale;
}

std::unique_ptr<btCollisionShape> MeshCollider::makeHull(const glm::vec3& scale) const {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const glm::vec3& v : vertices_) hull->addPoint(toBt(v * scale), false);
    hull->recalcLocalAabb();
    hull->optimizeConvexHull();
    hull->setMargin(kHullMargin);
    return hull;
}

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(const glm::vec3& scale) {
    if (vertices_.empty()) {
        log().write("MeshCollider on " + gameObject().name() +
                    ": no mesh set; it takes no part until setMesh() gives one");
        return nullptr;
    }
    const Rigidbody* body = attachedRigidbody();
    const bool dynamic = body && !body->isKinematic();
    if (convex_ || dynamic) {
        if (!convex_) {
            log().write("MeshCollider on " + gameObject().name() +
                        ": a triangle mesh cannot move with a dynamic body; using its hull");
        }
        if (preparedHull_ && preparedScale_ == scale) return std::move(preparedHull_);
        return makeHull(scale);
    }
    if (indices_.empty()) {
        log().write("MeshCollider on " + gameObject().name() +
                    ": no triangles for a triangle mesh; set indices or make it convex");
        return nullptr;
    }
    triangles_ = std::make_unique<btTriangleMesh>();
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        triangles_->addTriangle(toBt(vertices_[indices_[i]] * scale),
                                toBt(vertices_[indices_[i + 1]] * scale),
                                toBt(vertices_[indices_[i + 2]] * scale), false);
    }
    return std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
}

}  // namespace lr
