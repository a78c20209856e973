/*
 * Turns key presses and taps into the same few editing actions and draws the buttons, piece count
 * and message line that go with them. update() ages the current message and reads the keys,
 * onGui() draws and answers the buttons, and a key and its button end in the same method. Those
 * methods pass the work on to LevelHistory, Inventory, GridSnap or RTController. Other editor code
 * reaches the message line through the static say(), which needs start() to have set mee. A
 * message takes the place of the hint for as long as it lasts.
 */
#include "editor/editor_tools.h"

#include <algorithm>

#include "editor/grid_snap.h"
#include "editor/inventory.h"
#include "editor/level_history.h"
#include "editor/main_view.h"
#include "editor/rt_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_time.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/image.h"
#include "platform/render/texture.h"
#include "platform/ui/gui.h"

namespace lr {

namespace {

constexpr int kToolCount = 4;

GuiStyle toolStyle(int w, int h) {
    GuiStyle style = GuiStyle::button();
    style.fontSize = std::max(14, std::min(w, h) / 26);
    return style;
}

}  // namespace

void EditorTools::start() {
    mee = this;
    // A dark band under the lines of text, so they read over the bright ground.
    backdrop_ = std::make_shared<const Texture>(Image(1, 1, {20, 24, 32, 255}));
}

// The order decides: a test silences the hint, a selection comes next, and the empty-track line is
// left for when nothing is selected.
std::string EditorTools::hint() {
    if (MainView::nowinTestMode) return {};
    if (RTController::selectedObject) return kSelectedHint;
    return Inventory::livePieceCount() == 0 ? kEmptyHint : "";
}

void EditorTools::onDestroy() {
    if (mee == this) mee = nullptr;
}

// A new line replaces the one showing and restarts its time. Unscaled time keeps the three seconds
// real when the game clock is slowed or stopped. With no live tools the text is dropped, log
// included, so Inventory::refuseWhenFull writes its own.
void EditorTools::say(const std::string& text) {
    if (!mee) return;
    mee->log().write("Editor: " + text);
    mee->news_ = text;
    mee->newsUntil_ = mee->time().unscaledTime + kNewsSeconds;
}

// On 1080 x 1920 the row starts at 392.7 + 21.6 = 414.3 and each slot is 161 wide, 155 of it
// button. The height is 1080 / 9 = 120; on 1920 x 1080 it is cut from 213 to 150.
GuiRect EditorTools::toolRect(int index, int w, int h) {
    // Right of the Test button (which is W / 2.75 wide) on the same line, each a thumb wide.
    const auto fw = static_cast<float>(w);
    const float left = fw / 2.75f + fw * 0.02f;
    const float width = (fw - left - fw * 0.02f) / kToolCount;
    // As tall as the Test button, but never past the bottom of a wide screen.
    const float top = static_cast<float>(h - h / 7);
    const float height = std::min(static_cast<float>(w / 9), static_cast<float>(h) - top - 4);
    return {left + width * static_cast<float>(index) + 3, top, width - 6, height};
}

void EditorTools::update() {
    if (!news_.empty() && time().unscaledTime >= newsUntil_) news_.clear();
    const Input* input = engine().system<Input>();
    if (input && !MainView::nowinTestMode) keys(*input);
}

// Ctrl splits the letters, so Ctrl+G does not switch the grid; Delete works with or without it.
void EditorTools::keys(const Input& input) {
    const bool ctrl = input.keyHeld(Key::LeftCtrl) || input.keyHeld(Key::RightCtrl);
    if (ctrl && input.keyPressed(Key::Z)) undo();
    if (ctrl && input.keyPressed(Key::Y)) redo();
    if (ctrl && input.keyPressed(Key::D)) duplicate();
    if (!ctrl && input.keyPressed(Key::G)) toggleGrid();
    if (input.keyPressed(Key::Delete)) deleteSelected();
}

void EditorTools::undo() {
    if (!LevelHistory::mee || !LevelHistory::mee->undo()) say("Nothing to undo");
}

void EditorTools::redo() {
    if (!LevelHistory::mee || !LevelHistory::mee->redo()) say("Nothing to redo");
}

void EditorTools::duplicate() {
    GameObject* piece = RTController::selectedObject.get();
    if (!piece) {
        say("Select a piece to copy it");
        return;
    }
    if (Inventory::mee) Inventory::mee->duplicatePiece(*piece);
}

void EditorTools::toggleGrid() {
    GridSnap::on = !GridSnap::on;
    say(GridSnap::on ? "Grid on: pieces snap to 5 units and 15 degrees" : "Grid off");
}

void EditorTools::deleteSelected() {
    if (!RTController::selectedObject) return;
    if (RTController::mee) {
        RTController::mee->park();
        RTController::mee->deleteSelected();
    }
}

void EditorTools::onGui() {
    const int w = Gui::screenWidth();
    const int h = Gui::screenHeight();
    // Drawn ahead of the test check, so news still running when a ride starts stays up until its
    // time ends.
    drawNews(w, h);
    if (MainView::nowinTestMode) return;
    const GuiStyle style = toolStyle(w, h);
    if (Gui::button(toolRect(0, w, h), "Undo", style)) undo();
    if (Gui::button(toolRect(1, w, h), "Redo", style)) redo();
    if (Gui::button(toolRect(2, w, h), "Copy", style)) duplicate();
    if (Gui::button(toolRect(3, w, h), GridSnap::on ? "Grid on" : "Grid off", style)) toggleGrid();
    drawCount(w, h);
}

void EditorTools::drawCount(int w, int h) {
    const GuiRect first = toolRect(0, w, h);
    const GuiRect last = toolRect(kToolCount - 1, w, h);
    GuiStyle style = GuiStyle::label();
    style.fontSize = std::max(14, std::min(w, h) / 30);
    style.alignment = TextAnchor::LowerRight;
    const int count = Inventory::livePieceCount();
    const std::string text =
        std::to_string(count) + " / " + std::to_string(Inventory::kMaxPieces) + " pieces";
    const float height = static_cast<float>(style.fontSize) * 1.6f;
    // Spans from the first button's left edge to the last one's right, just above the row, so it
    // follows toolRect.
    Gui::label({first.x, first.y - height, last.x + last.width - first.x, height}, text, style);
}

void EditorTools::drawNews(int w, int h) {
    const auto fw = static_cast<float>(w);
    const auto fh = static_cast<float>(h);
    const int size = std::max(16, std::min(w, h) / 24);
    const std::string line = news_.empty() ? hint() : news_;
    if (line.empty()) return;
    drawLine({fw * 0.06f, fh * 0.62f, fw * 0.88f, static_cast<float>(size) * 3.2f}, line, size);
}

void EditorTools::drawLine(const GuiRect& rect, const std::string& text, int fontSize) {
    if (backdrop_) Gui::drawTexture(rect, backdrop_.get(), 0.6f);
    GuiStyle style = GuiStyle::label();
    style.fontSize = fontSize;
    style.alignment = TextAnchor::MiddleCenter;
    style.wordWrap = true;
    Gui::label(rect, text, style);
}

}  // namespace lr
