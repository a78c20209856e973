#include "content/track/run_art.h"

#include "content/art/palette.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/texture_builder.h"

namespace lr {

namespace {

std::shared_ptr<Material> tinted(PaletteColour base, const glm::vec4& colour) {
    auto m = std::make_shared<Material>(*Palette::material(base));
    m->colour = colour;
    return m;
}

RunArt makeArt() {
    RunArt art;
    art.box = MeshBuilder::box();
    art.roundedBox = MeshBuilder::roundedBox({1, 1, 1}, 0.08f);
    // A coin stands on its edge facing the rider: a disc whose axis runs along z. Twelve sides
    // read as round at the size a coin is ever seen, with a third fewer triangles than eighteen.
    art.coin = MeshBuilder::cylinder(0.5f, 0.16f, 12);
    art.wedge = MeshBuilder::wedge();
    art.cylinder = MeshBuilder::cylinder(0.5f, 1, 12);
    art.sphere = MeshBuilder::sphere(0.5f, 12, 8);

    art.asphalt = std::make_shared<Material>(*Palette::material(PaletteColour::Asphalt));
    art.asphalt->mainTexture =
        TextureBuilder::makeTexture(TextureBuilder::noise(64, 11, {235, 235, 235, 255}, 26, 4));
    art.asphalt->textureScale = {3, 40};
    art.lanePaint = Palette::material(PaletteColour::LanePaint);
    art.kerb = Palette::material(PaletteColour::Kerb);
    art.concrete = Palette::material(PaletteColour::Concrete);
    art.brick = Palette::material(PaletteColour::Brick);
    art.wood = Palette::material(PaletteColour::Wood);
    art.metal = Palette::material(PaletteColour::Metal);
    art.coinGold = Palette::material(PaletteColour::CoinGold);
    art.glass = Palette::material(PaletteColour::Glass);
    art.busPaint = tinted(PaletteColour::NeonOrange, {0.95f, 0.62f, 0.12f, 1});
    art.truckPaint = tinted(PaletteColour::Metal, {0.30f, 0.45f, 0.75f, 1});
    art.hazard = std::make_shared<Material>(*Palette::material(PaletteColour::White));
    art.hazard->mainTexture = TextureBuilder::makeTexture(
        TextureBuilder::stripes(64, 6, {250, 200, 30, 255}, {30, 30, 30, 255}));
    art.barrier = std::make_shared<Material>(*art.hazard);
    art.barrier->mainTexture = TextureBuilder::makeTexture(
        TextureBuilder::stripes(64, 8, {240, 240, 240, 255}, {220, 40, 40, 255}));
    art.ramp = tinted(PaletteColour::NeonCyan, {0.20f, 0.75f, 0.85f, 1});
    art.building = tinted(PaletteColour::Concrete, {0.45f, 0.42f, 0.52f, 1});
    art.buildingDark = tinted(PaletteColour::Night, {0.22f, 0.20f, 0.30f, 1});
    art.window = tinted(PaletteColour::NeonOrange, {1.0f, 0.82f, 0.45f, 1});
    art.window->lit = false;
    // A hole's shaft: walls a shade off the asphalt and a floor nearly black, left unlit so
    // the drop stays dark whichever way the sun falls.
    art.pitWall = tinted(PaletteColour::Night, {0.14f, 0.12f, 0.16f, 1});
    art.pitFloor = tinted(PaletteColour::Night, {0.04f, 0.03f, 0.05f, 1});
    art.pitFloor->lit = false;
    art.hopper = tinted(PaletteColour::NeonGreen, {0.45f, 0.95f, 0.35f, 1});
    const glm::vec4 pickupColours[5] = {
        {1.0f, 0.35f, 0.15f, 1},  // booster: rocket red
        {0.9f, 0.1f, 0.2f, 1},    // magnet: horseshoe red
        {0.2f, 0.9f, 0.3f, 1},    // double coins: green
        {1.0f, 0.85f, 0.2f, 1},   // key: brass
        {0.3f, 0.6f, 1.0f, 1},    // shield: blue
    };
    for (int i = 0; i < 5; ++i) art.pickup[i] = tinted(PaletteColour::White, pickupColours[i]);
    art.lookChanger = tinted(PaletteColour::NeonPink, {1.0f, 0.3f, 0.8f, 1});
    return art;
}

}  // namespace

const RunArt& RunArt::get() {
    static const RunArt art = makeArt();
    return art;
}

std::shared_ptr<Material> RunArt::flat(const glm::vec4& colour, const char* name) {
    auto m = std::make_shared<Material>(*Palette::material(PaletteColour::White));
    m->colour = colour;
    m->name = name;
    return m;
}

}  // namespace lr
