/*
 * Turns finger and key gestures into injected input followed by engine frames, so tests work the
 * editor the way a player does. The small gestures, down, moveTo and up, each inject one event and
 * run one frame; select, glide and dragBy are built from them, with pixelOf projecting a piece's
 * world position to the pixel to touch. The constructor resets state that is shared between tests,
 * and openEditor has to run before a gesture that needs the camera or the panels.
 */
#include "tests/editor/editing/editor_fixture.h"

#include "editor/grid_snap.h"
#include "editor/inventory.h"
#include "editor/main_view.h"
#include "editor/rt_controller.h"
#include "levels/level_parser.h"
#include "levels/prev_created.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/interface_system.h"
#include "presentation/camera_tap.h"

namespace lr {

// These lists and flags are static and outlive a single test, so pieces or a selection left by one
// test would show up in the next. The screen size is set here because pixelOf projects with it.
EditorFixture::EditorFixture() {
    PlacedPieces::allobjs.clear();
    PlacedPieces::InventortList.clear();
    RTController::selectedObject.reset();
    RTController::highLightedObject.reset();
    prevCreated::lvledit = false;
    prevCreated::overwriteLevelName.clear();
    LevelParser::levelElements.clear();
    GridSnap::on = false;
    input().setScreenSize({kWidth, kHeight});
}

void EditorFixture::openEditor() {
    load("LevelEditor");
    seconds(2.0);
}

void EditorFixture::press(const std::string& caption) {
    EXPECT_TRUE(pressButton(caption)) << "no button \"" << caption << "\"";
}

// Expects exactly one more live piece and returns the last in the list. The checks don't stop the
// test: if nothing was made, the result is null on an empty list and otherwise an older piece. A
// press that should make nothing therefore has to go through press.
GameObject* EditorFixture::place(const std::string& resource) {
    const int before = livePieces();
    const InventoryPiece* piece = Inventory::mee ? Inventory::mee->findPiece(resource) : nullptr;
    EXPECT_NE(piece, nullptr) << resource;
    const std::string caption = piece && !piece->label.empty() ? piece->label : resource;
    // The piece's button is on one of the three panels: open its tab as a player would.
    const InterfaceSystem* ui = engine->system<InterfaceSystem>();
    // Stops at the first tab whose panel shows the caption. A tab may carry its name in brackets,
    // so both spellings are tried, and a second is given for the panels to slide.
    for (const char* tab : {"Jump", "Swipe", "Other"}) {
        if (ui->findItem(caption)) break;
        if (pressButton(tab) || pressButton(std::string("[") + tab + "]")) seconds(1.0);
    }
    press(caption);
    EXPECT_EQ(livePieces(), before + 1) << resource;
    return PlacedPieces::allobjs.empty() ? nullptr : PlacedPieces::allobjs.back().get();
}

void EditorFixture::deselect() {
    input().injectKey(Key::Escape, true);
    // The key stays down for one full frame so that the editor sees it before it is released.
    seconds(Engine::kVirtualFrame);
    input().injectKey(Key::Escape, false);
    seconds(1.0);
}

float EditorFixture::panelY(const std::string& name) {
    const GameObject* panel = engine->find(name);
    EXPECT_NE(panel, nullptr) << name;
    return panel ? panel->transform().position().y : -1;
}

int EditorFixture::livePieces() const {
    int n = 0;
    // A reference in the list can be empty once its piece is gone, so the list's size is not the
    // number of pieces.
    for (const auto& ref : PlacedPieces::allobjs) n += ref ? 1 : 0;
    return n;
}

void EditorFixture::step() {
    engine->frame(Engine::kVirtualFrame);
}

void EditorFixture::down(glm::vec2 at) {
    input().injectPointerDown(at);
    step();
}

void EditorFixture::moveTo(glm::vec2 at) {
    input().injectPointerMove(at);
    step();
}

void EditorFixture::up(glm::vec2 at) {
    input().injectPointerUp(at);
    step();
}

void EditorFixture::glide(glm::vec2 from, glm::vec2 to, int frames) {
    // Starts at 1 because the finger is already at the start point, and ends exactly on the
    // target: 50 pixels in 5 frames gives steps of 10.
    for (int i = 1; i <= frames; ++i)
        moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
}

void EditorFixture::select(const GameObject& piece) {
    const glm::vec2 at = pixelOf(piece.transform().position());
    down(at);
    up(at);
}

void EditorFixture::dragBy(const GameObject& piece, glm::vec2 pixels) {
    // The pixel is worked out once, before the press; the path must not follow the piece as it
    // moves.
    const glm::vec2 at = pixelOf(piece.transform().position());
    down(at);
    glide(at, at + pixels, 5);
    up(at + pixels);
}

void EditorFixture::pressKey(Key key, bool ctrl) {
    // Ctrl goes down before the key and comes up after it, so the frame that sees the key also
    // sees Ctrl held. The second frame lets the release be noticed before the next press.
    if (ctrl) input().injectKey(Key::LeftCtrl, true);
    input().injectKey(key, true);
    step();
    input().injectKey(key, false);
    if (ctrl) input().injectKey(Key::LeftCtrl, false);
    step();
}

Camera& EditorFixture::camera() {
    // Dereferenced without a check, so a scene with a main camera has to be loaded first.
    return *CameraTap::mainCamera(*engine);
}

glm::vec2 EditorFixture::pixelOf(const glm::vec3& world) {
    const glm::vec3 p = camera().worldToScreenPoint(world, input().screenSize());
    return {p.x, p.y};
}

}  // namespace lr
