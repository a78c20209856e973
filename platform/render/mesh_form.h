#pragma once

#include <cstdint>

namespace lr {

class Mesh;
struct Material;

/// The shape a mesh goes to the GPU in for a material, so the scene shader can light each
/// corner instead of each pixel: flat-shaded materials need corners that carry their face's
/// normal, and double-sided lit ones a back face, turned the other way, behind every face.
enum class MeshForm : std::uint8_t {
    AsIs = 0,
    Faceted = 1,
    TwoSided = 2,
    FacetedTwoSided = 3,
};

/// The form `material` needs `mesh` in.
MeshForm meshFormFor(const Material& material, const Mesh& mesh);
/// Whether faces seen from behind are drawn by switching culling off (the unlit ones: no
/// light to turn) rather than by a mesh with back faces.
bool drawsBackFacesUnculled(const Material& material);
/// `mesh` in `form`: faceted, each triangle gets corners of its own whose normal is the
/// face's, on the side its corners' normals lean to; two-sided, every triangle gets a twin
/// wound the other way with the normals reversed.
Mesh meshInForm(const Mesh& mesh, MeshForm form);

}  // namespace lr
