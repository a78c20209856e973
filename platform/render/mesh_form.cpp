/*
 * Turns a mesh into the shape its material needs. meshFormFor() picks the form as a set of bits,
 * and meshInForm() builds a new mesh for it, splitting corners first and adding back faces second.
 * The source mesh is only read, and no state is kept between calls.
 */
#include "platform/render/mesh_form.h"

#include <glm/geometric.hpp>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace lr {

namespace {

// FacetedTwoSided is 3, the bits of Faceted (1) and TwoSided (2) together, so it answers true for
// either part.
bool has(MeshForm form, MeshForm part) {
    return (static_cast<int>(form) & static_cast<int>(part)) != 0;
}

Mesh faceted(const Mesh& mesh) {
    const std::vector<Vertex>& in = mesh.vertices();
    const std::vector<std::uint32_t>& indices = mesh.indices();
    std::vector<Vertex> vertices;
    vertices.reserve(indices.size());
    std::vector<std::uint32_t> corners;
    corners.reserve(indices.size());
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        Vertex v[3] = {in[indices[t]], in[indices[t + 1]], in[indices[t + 2]]};
        const glm::vec3 face =
            glm::cross(v[1].position - v[0].position, v[2].position - v[0].position);
        const float area = glm::length(face);
        // The length is twice the triangle's area; a sliver with next to none has no usable
        // direction, so its corners keep their old normals.
        if (area > 1e-12f) {
            const glm::vec3 lean = v[0].normal + v[1].normal + v[2].normal;
            // The cross product gives only the line of the normal; the old corner normals choose
            // which way along it, and the index order stays as it was.
            const glm::vec3 normal = (glm::dot(face, lean) < 0 ? -face : face) / area;
            for (Vertex& corner : v) corner.normal = normal;
        }
        for (const Vertex& corner : v) {
            corners.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back(corner);
        }
    }
    return Mesh(std::move(vertices), std::move(corners));
}

Mesh twoSided(const Mesh& mesh) {
    std::vector<Vertex> vertices = mesh.vertices();
    std::vector<std::uint32_t> indices = mesh.indices();
    const std::size_t count = vertices.size();
    vertices.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        Vertex back = vertices[i];
        back.normal = -back.normal;
        vertices.push_back(back);
    }
    const std::size_t front = indices.size();
    indices.reserve(front * 2);
    const auto offset = static_cast<std::uint32_t>(count);
    // Swapping the last two corners reverses the winding: with 4 vertices, triangle 0, 1, 2 gets
    // the twin 4, 6, 5.
    for (std::size_t t = 0; t + 2 < front; t += 3) {
        indices.push_back(indices[t] + offset);
        indices.push_back(indices[t + 2] + offset);
        indices.push_back(indices[t + 1] + offset);
    }
    return Mesh(std::move(vertices), std::move(indices));
}

}  // namespace

MeshForm meshFormFor(const Material& material, const Mesh& mesh) {
    if (!material.lit) return MeshForm::AsIs;
    int form = 0;
    if (material.flatShaded && !mesh.faceted()) form |= static_cast<int>(MeshForm::Faceted);
    if (material.doubleSided) form |= static_cast<int>(MeshForm::TwoSided);
    return static_cast<MeshForm>(form);
}

bool drawsBackFacesUnculled(const Material& material) {
    return material.doubleSided && !material.lit;
}

Mesh meshInForm(const Mesh& mesh, MeshForm form) {
    Mesh out = has(form, MeshForm::Faceted) ? faceted(mesh) : Mesh(mesh.vertices(), mesh.indices());
    return has(form, MeshForm::TwoSided) ? twoSided(out) : out;
}

}  // namespace lr
