#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace lr {

/// One mesh corner: position and normal in the mesh's own space, texture coordinates with
/// (0, 0) at the texture's bottom-left.
struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
};

/// Triangles in the mesh's own (left-handed) space. A triangle (a, b, c) faces the side
/// cross(b - a, c - a) points to; that side is the front and the back is culled unless the
/// material is double-sided. Holds no GPU handle: renderers upload it on first use and again
/// when version() changes, and keep that copy while a std::shared_ptr<const Mesh> to it lives.
/// Shared through std::shared_ptr<const Mesh>.
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    Mesh() : Mesh({}, {}) {}
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    std::size_t triangleCount() const { return indices_.size() / 3; }

    /// Axis-aligned bounds in mesh space; a centre and radius enclosing them for culling.
    const glm::vec3& boundsMin() const { return boundsMin_; }
    const glm::vec3& boundsMax() const { return boundsMax_; }
    glm::vec3 boundsCentre() const { return (boundsMin_ + boundsMax_) * 0.5f; }
    float boundingRadius() const { return radius_; }
    /// Every triangle's corners carry that triangle's own normal (a box, a wedge): a faceted
    /// look can then take the normal from the mesh instead of working it out per pixel.
    bool faceted() const { return faceted_; }

    std::uint64_t id() const { return id_; }
    std::uint32_t version() const { return version_; }
    /// Replaces the triangles (text meshes do this when their text changes). Indices that point
    /// past the vertices are dropped with their triangle.
    void set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

private:
    void computeBounds();
    bool cornersCarryFaceNormals() const;

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    glm::vec3 boundsMin_{0.0f};
    glm::vec3 boundsMax_{0.0f};
    float radius_ = 0;
    bool faceted_ = false;
    std::uint64_t id_;
    std::uint32_t version_ = 0;
};

}  // namespace lr
