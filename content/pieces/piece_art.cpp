/*
 * Builds the meshes and materials that the piece builders draw with, once, on the first call to
 * PieceArt::get. Meshes come from MeshBuilder; materials are either the palette's own or copies of
 * them with another colour or a stripe texture. Later calls return the same set, so a material
 * altered through it changes for every piece that uses it.
 */
#include "content/pieces/piece_art.h"

#include "content/art/palette.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/texture_builder.h"

namespace lr {

namespace {

// Copies the palette's material before colouring it; setting the colour on the original would
// recolour everything else that shares it.
std::shared_ptr<Material> tinted(PaletteColour base, const glm::vec4& colour) {
    auto m = std::make_shared<Material>(*Palette::material(base));
    m->colour = colour;
    return m;
}

std::shared_ptr<Material> striped(Rgba8 a, Rgba8 b, int count) {
    auto m = std::make_shared<Material>(*Palette::material(PaletteColour::White));
    m->mainTexture = TextureBuilder::makeTexture(TextureBuilder::stripes(64, count, a, b));
    return m;
}

// The basic shapes are one unit across, so the scale a builder passes is the part's size: a
// cylinder of radius 0.5 scaled by 0.8 is 0.8 wide. Pipes, loop, ring and arch are made at full
// size and placed at scale 1, or squashed as the arch is.
void makeMeshes(PieceArt& art) {
    art.box = MeshBuilder::box();
    art.wedge = MeshBuilder::wedge();
    art.cylinder = MeshBuilder::cylinder(0.5f, 1, 12);
    art.cone = MeshBuilder::cone(0.5f, 1, 12);
    art.sphere = MeshBuilder::sphere(0.5f, 12, 8);
    art.coin = MeshBuilder::cylinder(0.5f, 0.16f, 12);
    // Pipes at the rider's scale: the lanes are 6.5 apart, so a piece 20 wide spans all three.
    art.quarterSmall = MeshBuilder::quarterPipe(20, 4, 10);
    art.quarter = MeshBuilder::quarterPipe(20, 8, 14);
    art.halfPipe = MeshBuilder::halfPipe(16, 5, 10, 10);
    art.loop = MeshBuilder::loop(9, 10, 0.5f, 40);
    art.ring = MeshBuilder::torus(7, 0.6f, 32, 10);
    art.arch = MeshBuilder::torus(8.5f, 1.3f, 32, 10);
}

void makeMaterials(PieceArt& art) {
    art.ground = tinted(PaletteColour::NeonCyan, {0.18f, 0.68f, 0.72f, 1});
    art.groundEdge = tinted(PaletteColour::NeonCyan, {0.10f, 0.42f, 0.48f, 1});
    art.obstacle = tinted(PaletteColour::Brick, {0.85f, 0.22f, 0.18f, 1});
    art.obstacleDark = tinted(PaletteColour::Brick, {0.55f, 0.12f, 0.12f, 1});
    art.slide = striped({250, 205, 30, 255}, {30, 30, 30, 255}, 8);
    // Metal and coin gold are the palette's own materials, not copies, so a change made here would
    // spread beyond the pieces.
    art.metal = Palette::material(PaletteColour::Metal);
    art.coinGold = Palette::material(PaletteColour::CoinGold);
    art.booster = striped({255, 120, 30, 255}, {255, 230, 80, 255}, 6);
    art.rocket = tinted(PaletteColour::White, {0.95f, 0.95f, 1.0f, 1});
    art.bomb = tinted(PaletteColour::Night, {0.12f, 0.12f, 0.15f, 1});
    art.dynamite = tinted(PaletteColour::Brick, {0.9f, 0.1f, 0.1f, 1});
    art.key = tinted(PaletteColour::CoinGold, {1.0f, 0.85f, 0.2f, 1});
    art.magnet = tinted(PaletteColour::NeonPink, {0.9f, 0.1f, 0.25f, 1});
    art.flag = tinted(PaletteColour::NeonGreen, {0.3f, 0.95f, 0.4f, 1});
    // A blast glows: unlit, so it reads as fire whatever the light.
    art.blast = tinted(PaletteColour::NeonOrange, {1.0f, 0.6f, 0.15f, 1});
    // Touches only the copy that tinted() made, so the palette's orange keeps its own lighting.
    art.blast->lit = false;
}

}  // namespace

const PieceArt& PieceArt::get() {
    static const PieceArt art = [] {
        PieceArt made;
        makeMeshes(made);
        makeMaterials(made);
        return made;
    }();
    return art;
}

}  // namespace lr
