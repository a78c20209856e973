/*
 * Registers a template for each of the straight course's power-ups. registerPrefabs() ties every
 * resource path to a small function that calls build() with that power-up's number. build() then
 * assembles the object from the matching table row, mesh and pick-up colour, and adds its collider
 * and its fall behaviour.
 */
#include "content/course/course_powers.h"

#include <glm/vec3.hpp>

#include "content/pieces/piece_table.h"
#include "content/track/run_art.h"
#include "course/power_up_fall.h"
#include "platform/core/engine.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"

namespace lr::course_powers {

const std::array<std::string, 5> kPaths{"CoursePowers/Magnet", "CoursePowers/Rocket",
                                        "CoursePowers/Key", "CoursePowers/Shield",
                                        "CoursePowers/Double"};

namespace {

/// Bigger than a coin: a power-up is met from half a lane away.
constexpr float kReach = 2.2f;

// A row's place is the power-up's number, which also indexes kPaths and the meshes in meshOf(), so
// all three must be kept in the same order.
struct PowerDef {
    const char* name;
    const char* tag;
    int art;  ///< index into RunArt::pickup
    bool solid;
};

// RunArt's pick-up colours run booster, magnet, double coins, key, shield.
constexpr std::array<PowerDef, 5> kDefs{{
    {"Magnet", "Magnet", 1, false},
    {"rocket", "Booster", 0, false},
    {"Key", "Key", 3, false},
    {"ShieldPickup", "Shield", 4, true},
    {"Double", "Double", 2, false},
}};

// The meshes are made on the first call and then shared by every power-up of that kind.
std::shared_ptr<const Mesh> meshOf(int kind) {
    static const std::array<std::shared_ptr<const Mesh>, 5> meshes{
        MeshBuilder::torus(1.0f, 0.35f, 16, 8), MeshBuilder::cone(0.9f, 2.6f, 12),
        MeshBuilder::roundedBox({0.6f, 2.2f, 0.6f}, 0.2f), MeshBuilder::sphere(1.2f, 14, 10),
        MeshBuilder::cylinder(1.1f, 0.4f, 18)};
    return meshes[static_cast<std::size_t>(kind)];
}

GameObject& build(Engine& engine, int kind) {
    const PowerDef& def = kDefs[static_cast<std::size_t>(kind)];
    GameObject& power = engine.createObject(def.name);
    power.setTag(def.tag);
    power.setLayer(pieces::kGroundLayer);
    power.transform().setLocalScale(glm::vec3(1.3f));
    // The art number is not the kind: the rocket is kind 1 but takes colour 0, the booster's.
    power.addComponent<MeshRenderer>(meshOf(kind), RunArt::get().pickup[def.art]);
    auto& reach = power.addComponent<SphereCollider>();
    reach.setRadius(kReach);
    reach.setIsTrigger(!def.solid);
    power.addComponent<PowerUpFall>();
    return power;
}

}  // namespace

void registerPrefabs(PrefabRegistry& prefabs) {
    // k is captured by value because the function is kept and run after this loop has ended.
    for (int k = 0; k < 5; ++k)
        prefabs.add(kPaths[static_cast<std::size_t>(k)],
                    [k](Engine& engine) -> GameObject& { return build(engine, k); });
}

}  // namespace lr::course_powers
