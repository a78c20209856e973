#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "platform/render/mesh.h"

namespace lr {

/// Procedural meshes with outward normals and texture coordinates, centred as each says.
/// Sizes are metres; `segments` counts are clamped to sensible minimums. Each call makes a new
/// mesh; the shared*() calls hand out one cached copy per parameter set, made once and freed
/// when the last user lets go.
class MeshBuilder {
public:
    /// Centred on the origin.
    static std::shared_ptr<Mesh> box(glm::vec3 size = {1, 1, 1});
    /// In the x-z plane facing +y, centred; `tiles` repeats the texture.
    static std::shared_ptr<Mesh> plane(glm::vec2 size = {1, 1}, glm::vec2 tiles = {1, 1});
    /// A unit quad in the x-y plane facing -z, spanning -0.5..0.5 (sprites, text cards).
    static std::shared_ptr<Mesh> quad();
    /// Axis along y, centred.
    static std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 1, int segments = 16);
    /// Base at y = -height/2, tip at +height/2.
    static std::shared_ptr<Mesh> cone(float radius = 0.5f, float height = 1, int segments = 16);
    static std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 16, int rings = 10);
    /// Axis along y; `height` is the whole length including both caps.
    static std::shared_ptr<Mesh> capsule(float radius = 0.5f, float height = 2, int segments = 16);
    /// A ramp: base on y = 0 spanning size.z, rising along +z from 0 to size.y at the back.
    static std::shared_ptr<Mesh> wedge(glm::vec3 size = {1, 1, 1});
    /// A solid quarter pipe on y = 0: the curved face starts flat at z = 0 and turns
    /// vertical at z = radius, height radius; width along x, centred.
    static std::shared_ptr<Mesh> quarterPipe(float width = 4, float radius = 2, int segments = 12);
    /// Two quarter pipes facing each other across x with a flat `flat` metres wide between
    /// them; the channel runs along z, `length` long.
    static std::shared_ptr<Mesh> halfPipe(float length = 6, float radius = 2, float flat = 2,
                                          int segments = 12);
    /// A ring around the y axis.
    static std::shared_ptr<Mesh> torus(float majorRadius = 1, float minorRadius = 0.25f,
                                       int segments = 24, int sides = 12);
    /// A vertical loop track: a flat band of `width` (along x) bent into a circle of `radius`
    /// in the y-z plane, `thickness` thick, resting on y = 0; ridden on its inside.
    static std::shared_ptr<Mesh> loop(float radius = 4, float width = 2, float thickness = 0.2f,
                                      int segments = 48);
    /// Centred box with edges rounded by `radius` (clamped to half the smallest side).
    static std::shared_ptr<Mesh> roundedBox(glm::vec3 size = {1, 1, 1}, float radius = 0.1f,
                                            int segments = 3);

    /// Cached shared copies.
    static std::shared_ptr<const Mesh> sharedQuad();
    static std::shared_ptr<const Mesh> sharedBox();
    static std::shared_ptr<const Mesh> sharedSphere();
    static std::shared_ptr<const Mesh> sharedCylinder();
};

}  // namespace lr
