#include "platform/render/mesh.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "platform/render/mesh_builder.h"

namespace lr {
namespace {

/// One triangle in the x-z plane facing +y, its corners' normals as given.
Mesh triangle(glm::vec3 n0, glm::vec3 n1, glm::vec3 n2) {
    return Mesh({{{0, 0, 0}, n0, {}}, {{0, 0, 1}, n1, {}}, {{1, 0, 0}, n2, {}}}, {0, 1, 2});
}

// A mesh taken for faceted is lit with its corners' normals instead of each pixel's face
// normal: one wrong "yes" shades a whole face wrongly, so anything short of every corner
// carrying its own face's normal must say no.
TEST(Mesh, FacetedOnlyWhenEveryCornerCarriesItsFaceNormal) {
    const glm::vec3 up{0, 1, 0};
    struct Case {
        std::string name;
        Mesh mesh;
        bool faceted;
    };
    const std::vector<Case> cases = {
        {"face normals", triangle(up, up, up), true},
        {"face normals, not unit length", triangle(up * 3.0f, up, up * 0.5f), true},
        {"one corner tilted", triangle(up, up, glm::normalize(glm::vec3(0.1f, 1, 0))), false},
        {"normals against the winding", triangle(-up, -up, -up), false},
        {"a zero normal", triangle(up, glm::vec3(0), up), false},
        {"no triangles", Mesh(), false},
        {"box", *MeshBuilder::box({2, 4, 6}), true},
        {"plane", *MeshBuilder::plane({3, 5}, {2, 2}), true},
        {"wedge", *MeshBuilder::wedge({2, 1, 3}), true},
        {"cylinder (smooth sides)", *MeshBuilder::cylinder(0.5f, 2, 12), false},
        {"sphere", *MeshBuilder::sphere(1, 12, 8), false},
        {"rounded box", *MeshBuilder::roundedBox({1, 2, 1}, 0.2f, 3), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.mesh.faceted(), c.faceted) << c.name;
    }
}

TEST(Mesh, SettingNewTrianglesRechecksFacets) {
    Mesh mesh = triangle({0, 1, 0}, {0, 1, 0}, {0, 1, 0});
    ASSERT_TRUE(mesh.faceted());
    mesh.set(MeshBuilder::sphere(1, 8, 6)->vertices(), MeshBuilder::sphere(1, 8, 6)->indices());
    EXPECT_FALSE(mesh.faceted());
}

}  // namespace
}  // namespace lr
