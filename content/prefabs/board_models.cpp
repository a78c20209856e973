/*
 * Builds a board model from primitive shapes, coloured by a table with one entry per store number.
 * The board object is an unscaled root holding a deck, two trucks and four wheels as siblings, and
 * the caller may move or turn it as one. The deck gets either a striped texture or a flat colour,
 * depending on its entry.
 */
#include "content/prefabs/board_models.h"

#include <array>
#include <string>

#include "content/track/run_art.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture_builder.h"

namespace lr {

namespace {

struct BoardLook {
    Rgba8 deck, stripe;
    int stripes;  ///< 0: a plain deck
    Rgba8 wheels;
};

// One look per board, in store order: "Flora" to "Vector".
const std::array<BoardLook, 10> kBoards{{
    {{250, 140, 190, 255}, {255, 240, 120, 255}, 6, {255, 255, 255, 255}},
    {{20, 160, 110, 255}, {10, 90, 60, 255}, 3, {230, 230, 230, 255}},
    {{170, 115, 60, 255}, {120, 75, 35, 255}, 9, {240, 220, 120, 255}},
    {{210, 30, 40, 255}, {40, 10, 10, 255}, 2, {30, 30, 30, 255}},
    {{30, 200, 230, 255}, {255, 255, 255, 255}, 4, {255, 130, 30, 255}},
    {{255, 190, 220, 255}, {255, 255, 255, 255}, 8, {255, 90, 160, 255}},
    {{240, 240, 250, 255}, {60, 120, 230, 255}, 1, {60, 120, 230, 255}},
    {{25, 25, 30, 255}, {255, 120, 20, 255}, 2, {255, 120, 20, 255}},
    {{130, 50, 200, 255}, {200, 150, 255, 255}, 5, {120, 255, 200, 255}},
    {{255, 215, 0, 255}, {20, 20, 20, 255}, 7, {20, 20, 20, 255}},
}};

// Brings channels from 0..255 to 0..1. The result is opaque whatever the alpha of `c`.
glm::vec4 toColour(Rgba8 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1};
}

// With stripes the base colour stays white and the pattern holds both colours; without them the
// deck colour goes straight on the material.
std::shared_ptr<Material> deckMaterial(const BoardLook& look) {
    auto m = RunArt::flat(glm::vec4(1.0f), "deck");
    if (look.stripes > 0) {
        // The count passed on is twice the look's stripes: 6 become 12.
        m->mainTexture = TextureBuilder::makeTexture(
            TextureBuilder::stripes(64, look.stripes * 2, look.deck, look.stripe));
    } else {
        m->colour = toColour(look.deck);
    }
    return m;
}

}  // namespace

GameObject& buildBoardModel(Engine& engine, GameObject& parent, int number) {
    // `number` must be 1 to 10, as the index is not checked: 0 would wrap round to a huge one.
    // rideChosenBoard clamps its choice before calling.
    const BoardLook& look = kBoards[static_cast<std::size_t>(number - 1)];
    GameObject& board = engine.createObject("Board" + std::to_string(number));
    board.transform().setParent(&parent.transform(), false);
    GameObject& deck = engine.createObject("deck");
    deck.transform().setParent(&board.transform(), false);
    // Built at its real size instead of scaling a shared box, which would distort the rounded
    // edges.
    deck.addComponent<MeshRenderer>(MeshBuilder::roundedBox({3.8f, 0.14f, 1.1f}, 0.06f),
                                    deckMaterial(look));
    const RunArt& art = RunArt::get();
    // The four wheels share this material, and the two trucks share the next.
    auto wheels = RunArt::flat(toColour(look.wheels), "wheels");
    auto trucks = RunArt::flat({0.7f, 0.72f, 0.75f, 1}, "trucks");
    for (float x : {-1.25f, 1.25f}) {
        GameObject& truck = engine.createObject("truck");
        truck.transform().setParent(&board.transform(), false);
        truck.transform().setLocalPosition({x, -0.14f, 0});
        truck.transform().setLocalScale({0.22f, 0.12f, 0.8f});
        truck.addComponent<MeshRenderer>(art.box, trucks);
        for (float z : {-0.42f, 0.42f}) {
            GameObject& wheel = engine.createObject("wheel");
            // The wheel's parent is the board, not the truck, whose uneven scale would squash it.
            wheel.transform().setParent(&board.transform(), false);
            wheel.transform().setLocalPosition({x, -0.24f, z});
            // Lays the cylinder on its side so that its axis runs along z, across the board. The
            // scale acts before the turn, so 0.16 is the wheel's width and 0.28 its diameter.
            wheel.transform().setLocalEulerAngles({90, 0, 0});
            wheel.transform().setLocalScale({0.28f, 0.16f, 0.28f});
            wheel.addComponent<MeshRenderer>(art.cylinder, wheels);
        }
    }
    return board;
}

}  // namespace lr
