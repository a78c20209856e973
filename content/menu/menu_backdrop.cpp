#include "content/menu/menu_backdrop.h"

#include "content/art/palette.h"
#include "content/track/run_art.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"

namespace lr {

namespace {

// The floor runs from the far wall to just behind the interface plane (z = 0).
constexpr float kFloorBack = -40;
constexpr float kFloorFront = -0.2f;
constexpr float kFloorDepth = 20;

void place(Engine& engine, const char* name, std::shared_ptr<const Mesh> mesh,
           std::shared_ptr<Material> material, const glm::vec3& at, const glm::vec3& euler,
           const glm::vec3& scale = glm::vec3(1.0f)) {
    GameObject& o = engine.createObject(name);
    o.transform().setPosition(at);
    o.transform().setEulerAngles(euler);
    o.transform().setLocalScale(scale);
    o.addComponent<MeshRenderer>(std::move(mesh), std::move(material));
}

}  // namespace

void buildMenuBackdrop(Engine& engine, float floorY) {
    const RunArt& art = RunArt::get();
    // The floor stops just behind the interface plane and is deep: on a tall screen the
    // buttons hang below the floor's height, and a floor running under the camera would
    // hide them; its front face fills the screen's bottom instead.
    place(engine, "Floor", art.box, Palette::material(PaletteColour::Concrete),
          {0, floorY - kFloorDepth * 0.5f, (kFloorBack + kFloorFront) * 0.5f}, {0, 0, 0},
          {140, kFloorDepth, kFloorFront - kFloorBack});
    place(engine, "Wall", art.box, RunArt::flat({0.24f, 0.2f, 0.36f, 1}, "wall"),
          {0, floorY + 40, -22}, {0, 0, 0}, {140, 82, 1});
    // Neon strips along the wall, the park's signature colours.
    const PaletteColour neon[] = {PaletteColour::NeonPink, PaletteColour::NeonCyan};
    for (int i = 0; i < 2; ++i) {
        place(engine, "Neon", art.box, Palette::material(neon[i]),
              {0, floorY + 2.5f + 1.6f * static_cast<float>(i), -21.4f}, {0, 0, 0},
              {50, 0.18f, 0.2f});
    }
    auto pipe = MeshBuilder::quarterPipe(6, 3, 12);
    auto pipeMaterial = Palette::material(PaletteColour::Wood);
    place(engine, "PipeLeft", pipe, pipeMaterial, {11, floorY, -14}, {0, 90, 0});
    place(engine, "PipeRight", pipe, pipeMaterial, {-11, floorY, -14}, {0, -90, 0});
    place(engine, "Rail", art.cylinder, Palette::material(PaletteColour::Metal),
          {0, floorY + 0.6f, -11}, {0, 0, 90}, {0.12f, 9, 0.12f});
    for (float x : {-4.0f, 0.0f, 4.0f}) {
        place(engine, "RailPost", art.cylinder, Palette::material(PaletteColour::Metal),
              {x, floorY + 0.3f, -11}, {0, 0, 0}, {0.1f, 0.6f, 0.1f});
    }
}

}  // namespace lr
