/*
 * Keeps the id of one focused button and moves it among the items handed in. beginFrame() drops an
 * id that is no longer drawn, walks the focus by the arrow keys, then settles whether Enter
 * pressed it. Buttons read focused() and pressed() afterwards, so it must run before them.
 */
#include "platform/ui/gui_focus.h"

#include <cmath>
#include <limits>

#include "platform/input/input.h"

namespace lr {
namespace {

// Off-line distance counts this many times the distance along the way: from a row of
// buttons, Down goes to the one below, not to a nearer one off to the side.
constexpr float kSidewaysWeight = 2.0f;

const GuiItem* findId(std::span<const GuiItem> drawn, unsigned id) {
    for (const GuiItem& item : drawn)
        if (takesFocus(item) && item.id == id) return &item;
    return nullptr;
}

const GuiItem* first(std::span<const GuiItem> drawn) {
    for (const GuiItem& item : drawn)
        if (takesFocus(item)) return &item;
    return nullptr;
}

}  // namespace

bool takesFocus(const GuiItem& item) {
    return item.kind == GuiItemKind::Button && item.id != 0;
}

const GuiItem* GuiFocus::nearestToward(std::span<const GuiItem> drawn, glm::vec2 from,
                                       glm::vec2 way) {
    const GuiItem* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const GuiItem& item : drawn) {
        if (!takesFocus(item)) continue;
        const glm::vec2 d = item.center - from;
        const float along = d.x * way.x + d.y * way.y;
        // This rules out the focused button itself, at distance 0, and buttons level with it.
        if (along <= 0.5f) continue;
        const float sideways = std::abs(d.x * way.y - d.y * way.x);
        // Going down from (0, 0), a button at (0, 100) scores 100 and one at (60, 50) scores 50 +
        // 2 * 60 = 170, so the first wins.
        const float score = along + kSidewaysWeight * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = &item;
        }
    }
    return best;
}

void GuiFocus::move(std::span<const GuiItem> drawn, glm::vec2 way) {
    const GuiItem* current = findId(drawn, focused_);
    // With nothing focused, an arrow key lands on the first button drawn, whatever its direction.
    const GuiItem* next = current ? nearestToward(drawn, current->center, way) : first(drawn);
    if (next) focused_ = next->id;
}

void GuiFocus::beginFrame(std::span<const GuiItem> drawn, const Input* input, bool keysAreOurs) {
    pressed_ = false;
    if (!keysAreOurs || !input) {
        focused_ = 0;
        return;
    }
    if (focused_ && !findId(drawn, focused_)) focused_ = 0;
    const std::pair<Key, glm::vec2> ways[] = {
        {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, -1}}, {Key::Down, {0, 1}}};
    for (const auto& [key, way] : ways)
        if (input->directionPressed(key)) move(drawn, way);
    // Read after the moves, so Enter in the same frame as an arrow key presses the button just
    // reached.
    pressed_ = focused_ != 0 && input->confirmPressed();
}

}  // namespace lr
