/*
 * Builds sample meshes on the CPU and checks them by arithmetic, with no renderer involved. One
 * table supplies a small sample of each shape; the winding test walks its triangles twice over,
 * once against their own corner normals and, for shapes marked convex, once against the centre of
 * the bounds. The remaining tests pin down where a shape sits around its origin and when two
 * callers get the same mesh.
 */
#include "platform/render/mesh_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

namespace lr {
namespace {

struct Shape {
    std::string name;
    std::shared_ptr<Mesh> mesh;
    /// Closed and convex: every face looks away from the centre.
    bool convex;
};

std::vector<Shape> everyShape() {
    return {
        {"box", MeshBuilder::box({2, 4, 6}), true},
        {"plane", MeshBuilder::plane({3, 5}, {2, 2}), false},
        {"quad", MeshBuilder::quad(), false},
        {"cylinder", MeshBuilder::cylinder(0.5f, 2, 12), true},
        {"cone", MeshBuilder::cone(0.5f, 1, 12), true},
        {"sphere", MeshBuilder::sphere(1, 12, 8), true},
        {"capsule", MeshBuilder::capsule(0.4f, 2, 12), true},
        {"wedge", MeshBuilder::wedge({2, 1, 3}), true},
        {"quarterPipe", MeshBuilder::quarterPipe(4, 2, 8), false},
        {"halfPipe", MeshBuilder::halfPipe(6, 2, 2, 8), false},
        {"torus", MeshBuilder::torus(1, 0.25f, 16, 8), false},
        {"loop", MeshBuilder::loop(4, 2, 0.2f, 24), false},
        {"roundedBox", MeshBuilder::roundedBox({1, 2, 1}, 0.2f, 3), true},
    };
}

// A triangle wound against its normals is culled from the side it should show: the shape
// turns invisible or inside out. Every builder must agree with itself.
TEST(MeshBuilder, EveryTriangleFacesTheWayItsNormalsPoint) {
    for (const Shape& s : everyShape()) {
        SCOPED_TRACE(s.name);
        const auto& v = s.mesh->vertices();
        const auto& idx = s.mesh->indices();
        ASSERT_FALSE(idx.empty());
        ASSERT_EQ(idx.size() % 3, 0u);
        // `against` finds winding and normals that disagree. Reversing both together would leave
        // it at zero, so `outwardMisses` also compares the winding with the direction away from
        // the centre, which has a meaning for convex shapes only.
        int against = 0, outwardMisses = 0;
        for (const Vertex& vertex : v) {
            ASSERT_NEAR(glm::length(vertex.normal), 1.0f, 1e-3f);
            ASSERT_TRUE(std::isfinite(vertex.uv.x) && std::isfinite(vertex.uv.y));
        }
        for (std::size_t t = 0; t < idx.size(); t += 3) {
            // Checked before the lookups below, as operator[] does not check its range. The
            // multiple-of-three assertion above does the same for t + 1 and t + 2.
            ASSERT_LT(std::max({idx[t], idx[t + 1], idx[t + 2]}), v.size());
            const Vertex &a = v[idx[t]], &b = v[idx[t + 1]], &c = v[idx[t + 2]];
            const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            // The cross product is twice the triangle's area in length. With two corners in one
            // place it has no direction, and its dot products of about zero would count as misses.
            if (glm::length(face) < 1e-7f) continue;  // a pole's sliver
            if (glm::dot(face, a.normal + b.normal + c.normal) <= 0) ++against;
            const glm::vec3 centroid = (a.position + b.position + c.position) / 3.0f;
            if (s.convex && glm::dot(face, centroid - s.mesh->boundsCentre()) <= 0) ++outwardMisses;
        }
        EXPECT_EQ(against, 0);
        EXPECT_EQ(outwardMisses, 0);
    }
}

TEST(MeshBuilder, SizesAreMetresAroundTheStatedOrigin) {
    const auto box = MeshBuilder::box({2, 4, 6});
    EXPECT_EQ(box->boundsMin(), glm::vec3(-1, -2, -3));
    EXPECT_EQ(box->boundsMax(), glm::vec3(1, 2, 3));
    const auto wedge = MeshBuilder::wedge({2, 1, 3});
    EXPECT_NEAR(wedge->boundsMin().y, 0, 1e-5f);
    EXPECT_NEAR(wedge->boundsMax().y, 1, 1e-5f);
    // The first argument is half the expected height: 4 gives about 8. The tolerances leave room
    // for the track's thickness and for a circle made of 24 straight pieces.
    const auto loop = MeshBuilder::loop(4, 2, 0.2f, 24);
    EXPECT_NEAR(loop->boundsMin().y, 0, 0.25f);  // resting on the ground
    EXPECT_NEAR(loop->boundsMax().y - loop->boundsMin().y, 8, 0.5f);
    // Nonsense sizes and counts still give something drawable, not a crash.
    EXPECT_FALSE(MeshBuilder::sphere(1, -3, 0)->indices().empty());
    EXPECT_FALSE(MeshBuilder::roundedBox({1, 1, 1}, 5)->indices().empty());
}

TEST(MeshBuilder, SharedCopiesAreMadeOnceWhileHeld) {
    const auto a = MeshBuilder::sharedBox();
    // `a` must stay in scope here: the promise of one shared mesh holds while somebody owns it. A
    // plain box() call builds a separate mesh with an id of its own.
    EXPECT_EQ(MeshBuilder::sharedBox(), a);
    EXPECT_NE(MeshBuilder::sharedSphere(), nullptr);
    EXPECT_NE(a->id(), MeshBuilder::box()->id());
}

}  // namespace
}  // namespace lr
