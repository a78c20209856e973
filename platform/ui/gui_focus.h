#pragma once

#include <glm/vec2.hpp>
#include <span>

#include "platform/ui/gui_item.h"

namespace lr {

class Input;

/// Keyboard focus over the interface's buttons: the arrow keys move it to the nearest button
/// that way, Enter presses the one that has it. It follows a button by its widget id, so a
/// panel redrawn every pass keeps its focus; a button that is no longer drawn drops it.
///
/// The arrow keys also steer whatever the game does with them, so the focus walks only while
/// its owner says the interface has the keys (the interface system: while the game is
/// frozen); the rest of the time there is none.
class GuiFocus {
public:
    /// Reads this frame's keys against the buttons the last pass drew (`drawn`, in drawing
    /// order). `keysAreOurs` false drops the focus and reads nothing. `input` may be null.
    void beginFrame(std::span<const GuiItem> drawn, const Input* input, bool keysAreOurs);

    /// The widget id of the focused button; 0 for none.
    unsigned focused() const { return focused_; }
    /// Enter was pressed this frame with a button focused: that button fires once.
    bool pressed() const { return pressed_; }

    /// The button nearest `from` (pixels from the top-left) whose centre lies the way `way`
    /// points (a unit step: (1, 0) right, (0, 1) down), favouring ones in line; null if none.
    static const GuiItem* nearestToward(std::span<const GuiItem> drawn, glm::vec2 from,
                                        glm::vec2 way);

private:
    void move(std::span<const GuiItem> drawn, glm::vec2 way);

    unsigned focused_ = 0;
    bool pressed_ = false;
};

/// Whether keyboard focus may land on this item: a plain button (repeat buttons are held,
/// not pressed).
bool takesFocus(const GuiItem& item);

}  // namespace lr
