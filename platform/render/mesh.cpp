/*
 * Stores a mesh's triangles and works out their bounds, radius and whether the corners carry face
 * normals. The constructor goes through set(), so both ways of filling a mesh filter the indices,
 * recompute the derived values and then raise the version.
 */
#include "platform/render/mesh.h"

#include <atomic>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace lr {

namespace {
// Atomic, so meshes constructed on different threads still draw different ids.
std::atomic<std::uint64_t> nextMeshId{1};
}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) : id_(nextMeshId++) {
    set(std::move(vertices), std::move(indices));
}

void Mesh::set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_.clear();
    indices_.reserve(indices.size());
    const auto count = static_cast<std::uint32_t>(vertices_.size());
    // One or two leftover indices at the end are dropped: 7 indices give at most two triangles.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        if (indices[t] < count && indices[t + 1] < count && indices[t + 2] < count) {
            indices_.insert(indices_.end(), indices.begin() + static_cast<std::ptrdiff_t>(t),
                            indices.begin() + static_cast<std::ptrdiff_t>(t + 3));
        }
    }
    computeBounds();
    // Looks vertices up through indices_ unchecked, so it must run after the filtering above.
    faceted_ = cornersCarryFaceNormals();
    ++version_;
}

void Mesh::computeBounds() {
    if (vertices_.empty()) {
        boundsMin_ = boundsMax_ = glm::vec3(0.0f);
        radius_ = 0;
        return;
    }
    boundsMin_ = boundsMax_ = vertices_.front().position;
    for (const Vertex& v : vertices_) {
        boundsMin_ = glm::min(boundsMin_, v.position);
        boundsMax_ = glm::max(boundsMax_, v.position);
    }
    radius_ = glm::length(boundsMax_ - boundsMin_) * 0.5f;
}

bool Mesh::cornersCarryFaceNormals() const {
    // Close enough that the two ways of lighting a face differ by less than a colour step.
    constexpr float kSameDirection = 0.99999f;
    for (std::size_t t = 0; t + 2 < indices_.size(); t += 3) {
        const Vertex* corner[3] = {&vertices_[indices_[t]], &vertices_[indices_[t + 1]],
                                   &vertices_[indices_[t + 2]]};
        const glm::vec3 face = glm::cross(corner[1]->position - corner[0]->position,
                                          corner[2]->position - corner[0]->position);
        const float area = glm::length(face);
        if (area < 1e-12f) continue;  // draws no pixel
        for (const Vertex* v : corner) {
            const float length = glm::length(v->normal);
            // The dot product is area * length * cos(angle), so neither vector needs normalising.
            // Written as a negation so that a NaN normal also fails.
            if (!(length > 0 && glm::dot(face, v->normal) >= kSameDirection * area * length)) {
                return false;
            }
        }
    }
    return !indices_.empty();
}

}  // namespace lr
