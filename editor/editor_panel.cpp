/*
 * Lays out and draws a panel of piece buttons, sized from the shorter screen side so that turning
 * the phone keeps the tiles the same size. Slots wrap into rows below the button bar. Each button
 * number is looked up among the inventory's pieces, and a tap hands the number back to the
 * inventory to create the piece.
 */
#include "editor/editor_panel.h"

#include <algorithm>
#include <string>

#include "editor/inventory.h"
#include "platform/core/transform.h"
#include "platform/ui/gui.h"

namespace lr {

namespace {

/// A comfortable finger target on a phone, whichever way it is held.
float unit(int w, int h) {
    return static_cast<float>(std::min(w, h)) / 9.0f;
}

}  // namespace

float EditorPanel::barHeight(int w, int h) {
    return unit(w, h) * 0.8f;
}

float EditorPanel::buttonSize(int w, int h) {
    return unit(w, h) * 1.15f;
}

GuiRect EditorPanel::slotRect(int slot, int w, int h) {
    const float size = buttonSize(w, h);
    const float gap = size * 0.12f;
    // A row of n tiles needs n + 1 gaps, so one gap comes off the width first: at width 500, size
    // 100 and gap 12, 488 / 112 gives 4. The minimum of 1 keeps the divisions below from dividing
    // by zero.
    const int perRow = std::max(1, static_cast<int>((static_cast<float>(w) - gap) / (size + gap)));
    const float x = gap + static_cast<float>(slot % perRow) * (size + gap);
    const float y = barHeight(w, h) + gap + static_cast<float>(slot / perRow) * (size + gap);
    return {x, y, size, size};
}

void EditorPanel::onGui() {
    Inventory* inventory = Inventory::mee;
    const float out = transform().position().y / Inventory::kHiddenY;
    if (!inventory || out >= 0.999f) return;
    const int w = Gui::screenWidth();
    const int h = Gui::screenHeight();
    const GuiRect last = slotRect(static_cast<int>(buttons.size()) - 1, w, h);
    // The last tile's bottom edge is the height of the whole panel, so a full lift carries every
    // row above the screen.
    const float lift = out * (last.y + last.height);
    for (std::size_t slot = 0; slot < buttons.size(); ++slot) {
        const int number = buttons[slot];
        const InventoryPiece* piece = nullptr;
        for (const InventoryPiece& p : inventory->pieces) {
            // The search runs on after a match, so of two pieces with the same number the later
            // one is used.
            if (p.button == number) piece = &p;
        }
        if (!piece) continue;
        GuiRect rect = slotRect(static_cast<int>(slot), w, h);
        rect.y -= lift;
        // The caption sits under the icon and must stay inside the tile at any screen size.
        GuiStyle style = inventory->gSty[static_cast<std::size_t>(number)];
        // The style is a local copy, so the inventory's own keeps its size. A tile 110 wide gets
        // text of size 20.
        style.fontSize = std::max(10, static_cast<int>(rect.width / 5.5f));
        style.wordWrap = true;
        const std::string& caption = piece->label.empty() ? piece->resource : piece->label;
        if (Gui::button(rect, caption, style)) {
            // createFromButton takes no argument, so the choice has to be stored before the call.
            inventory->pressedButton = "button" + std::to_string(number);
            inventory->createFromButton();
        }
    }
}

}  // namespace lr
