#pragma once

#include <glm/vec2.hpp>

#include "platform/ui/gui_rect.h"

namespace lr {

/// A point of a rectangle things are pinned to: a corner, the middle of a side or the centre.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

/// What the screen's edges take away: a notch, rounded corners, a system bar, and the margin
/// every screen keeps so nothing touches the glass's edge. In the units of the rectangle they
/// are applied to.
struct SafeInsets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// The one layout rule every screen uses, in any unit whose y grows down (the interface
/// pass's pixels from the top-left, or a plane's units measured so): a screen's safe area is
/// its rectangle less its insets, and a panel is placed by naming the anchor it hangs from
/// and its offset from that anchor, pointing inwards. So a panel keeps its distance to its
/// corner on every shape, and no per-screen arithmetic decides where a corner is.
namespace screen_layout {

/// `screen` less `insets`; an inset larger than the screen leaves an empty rectangle at the
/// screen's middle, never a negative one.
GuiRect safeArea(const GuiRect& screen, const SafeInsets& insets);

/// The anchor's point on `area`.
glm::vec2 anchorPoint(const GuiRect& area, Anchor anchor);

/// A `size` rectangle hung from `anchor` of `area`: the rectangle's own point of the same
/// anchor sits on the area's, moved by `offset` (x right, y down). A top-left panel with
/// offset (10, 10) stands 10 in from both edges; a bottom-right one needs (-10, -10).
GuiRect place(const GuiRect& area, Anchor anchor, glm::vec2 size, glm::vec2 offset = {0, 0});

/// `rect` moved the least that keeps it inside `area`; one larger than the area is also
/// shrunk to it about its centre, so a panel is never clipped.
GuiRect keepInside(const GuiRect& rect, const GuiRect& area);

/// Whether two rectangles share any area (touching edges do not).
bool overlap(const GuiRect& a, const GuiRect& b);

}  // namespace screen_layout
}  // namespace lr
