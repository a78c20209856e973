/*
 * Derives faceted and two-sided copies from a smooth cylinder and compares their stored normals
 * with the directions their triangles wind. A second test feeds materials and meshes to the
 * function that picks a form, and to the one that decides whether back faces are drawn without
 * culling. Together they tie the choice of a form to what that form does to the triangles.
 */
#include "platform/render/mesh_form.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_builder.h"

namespace lr {
namespace {

// `t` is an offset into the index list, not a triangle number, so callers step by three. The
// result follows the winding alone and ignores the stored normals, which lets the tests compare
// the two. A triangle without area would give NaN, which fails the comparisons below.
glm::vec3 faceOf(const Mesh& mesh, std::size_t t) {
    const auto& v = mesh.vertices();
    const auto& i = mesh.indices();
    return glm::normalize(glm::cross(v[i[t + 1]].position - v[i[t]].position,
                                     v[i[t + 2]].position - v[i[t]].position));
}

// The shader lights corners, so a flat-shaded face is only flat when every corner the GPU
// gets carries that face's normal, and a face seen from behind only lit when its twin faces
// the other way with the normal reversed.
TEST(MeshForm, FacetedAndTwoSidedCopiesLightEachFaceOnItsOwnSide) {
    const auto cylinder = MeshBuilder::cylinder(0.5f, 2, 12);
    ASSERT_FALSE(cylinder->faceted());

    const Mesh faceted = meshInForm(*cylinder, MeshForm::Faceted);
    EXPECT_TRUE(faceted.faceted());
    ASSERT_EQ(faceted.triangleCount(), cylinder->triangleCount());
    for (std::size_t t = 0; t < faceted.indices().size(); t += 3) {
        // Turned the way the smooth corners leaned: outward, as the winding says.
        const glm::vec3& n = faceted.vertices()[faceted.indices()[t]].normal;
        // One corner is enough here, since faceted() above already answers for all three. A dot
        // product of 0.999 allows about 2.6 degrees between the directions.
        EXPECT_GT(glm::dot(n, faceOf(faceted, t)), 0.999f) << "triangle " << t / 3;
    }

    const Mesh both = meshInForm(*cylinder, MeshForm::FacetedTwoSided);
    ASSERT_EQ(both.triangleCount(), 2 * cylinder->triangleCount());
    // The fronts fill the first half of the index list and their twins the second half in the same
    // order, so the triangle at t is paired with the one at half + t.
    const std::size_t half = both.indices().size() / 2;
    for (std::size_t t = 0; t < half; t += 3) {
        const glm::vec3 front = faceOf(both, t), back = faceOf(both, half + t);
        EXPECT_LT(glm::dot(front, back), -0.999f) << "triangle " << t / 3;
        EXPECT_GT(glm::dot(both.vertices()[both.indices()[half + t]].normal, back), 0.999f);
    }
}

TEST(MeshForm, EachMaterialGetsTheFormItsLightNeeds) {
    const auto smooth = MeshBuilder::sphere(1, 12, 8);
    // The sphere stands for a mesh with smooth normals and the box for one that is already
    // faceted; `facetedMesh` picks between them.
    const auto box = MeshBuilder::box();
    struct Case {
        std::string name;
        bool lit, flat, doubleSided, facetedMesh;
        MeshForm form;
        bool unculled;
    };
    // Unlit materials ignore normals, so a double-sided one keeps its mesh and has culling turned
    // off. A lit double-sided one gets reversed twins instead, and culling can stay on.
    const std::vector<Case> cases = {
        {"unlit", false, true, false, false, MeshForm::AsIs, false},
        {"unlit, double-sided", false, true, true, false, MeshForm::AsIs, true},
        {"flat, faceted mesh", true, true, false, true, MeshForm::AsIs, false},
        {"flat, smooth mesh", true, true, false, false, MeshForm::Faceted, false},
        {"smooth shading", true, false, false, false, MeshForm::AsIs, false},
        {"flat, double-sided", true, true, true, false, MeshForm::FacetedTwoSided, false},
        {"faceted mesh, double-sided", true, true, true, true, MeshForm::TwoSided, false},
    };
    for (const Case& c : cases) {
        Material m;
        m.lit = c.lit;
        m.flatShaded = c.flat;
        m.doubleSided = c.doubleSided;
        EXPECT_EQ(meshFormFor(m, c.facetedMesh ? *box : *smooth), c.form) << c.name;
        EXPECT_EQ(drawsBackFacesUnculled(m), c.unculled) << c.name;
    }
}

}  // namespace
}  // namespace lr
