/*
 * Turns a screen and its insets into a usable area, hangs rectangles from anchors of an area and
 * pushes strays back inside. An anchor becomes a pair of fractions applied to both the area and
 * the placed rectangle, so one formula covers every anchor. The functions keep no state and return
 * new values.
 */
#include "platform/ui/screen_layout.h"

#include <algorithm>

namespace lr::screen_layout {

namespace {

// Where along each axis an anchor sits: 0 at the left/top, 0.5 in the middle, 1 at the
// right/bottom.
glm::vec2 fractionOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::TopLeft:
            return {0, 0};
        case Anchor::Top:
            return {0.5f, 0};
        case Anchor::TopRight:
            return {1, 0};
        case Anchor::Left:
            return {0, 0.5f};
        case Anchor::Center:
            return {0.5f, 0.5f};
        case Anchor::Right:
            return {1, 0.5f};
        case Anchor::BottomLeft:
            return {0, 1};
        case Anchor::Bottom:
            return {0.5f, 1};
        case Anchor::BottomRight:
            return {1, 1};
    }
    // Reached only by a value outside the enumerators, which is treated as the centre.
    return {0.5f, 0.5f};
}

// One axis of keepInside: a span [at, at + length) moved into [lo, hi), or shrunk to it.
void fitSpan(float& at, float& length, float lo, float hi) {
    // A span of 50 at 0 fitted to [10, 30) has its middle at 25, so it becomes 20 long at 15, and
    // the clamp then moves it to 10.
    if (length > hi - lo) {
        const float middle = at + length * 0.5f;
        length = std::max(hi - lo, 0.0f);
        at = middle - length * 0.5f;
    }
    // The inner max keeps the upper bound from falling below lo, which std::clamp requires.
    at = std::clamp(at, lo, std::max(lo, hi - length));
}

}  // namespace

GuiRect safeArea(const GuiRect& screen, const SafeInsets& insets) {
    GuiRect r = screen;
    r.x += insets.left;
    r.y += insets.top;
    r.width -= insets.left + insets.right;
    r.height -= insets.top + insets.bottom;
    if (r.width < 0) {
        r.x = screen.centerX();
        r.width = 0;
    }
    if (r.height < 0) {
        r.y = screen.centerY();
        r.height = 0;
    }
    return r;
}

glm::vec2 anchorPoint(const GuiRect& area, Anchor anchor) {
    const glm::vec2 f = fractionOf(anchor);
    return {area.x + area.width * f.x, area.y + area.height * f.y};
}

GuiRect place(const GuiRect& area, Anchor anchor, glm::vec2 size, glm::vec2 offset) {
    const glm::vec2 f = fractionOf(anchor);
    // A 40 x 20 panel at the bottom-right of a 200 x 100 area at the origin, offset (-10, -10),
    // lands at (150, 70).
    const glm::vec2 at = anchorPoint(area, anchor) + offset - size * f;
    return {at.x, at.y, size.x, size.y};
}

GuiRect keepInside(const GuiRect& rect, const GuiRect& area) {
    GuiRect r = rect;
    fitSpan(r.x, r.width, area.x, area.x + area.width);
    fitSpan(r.y, r.height, area.y, area.y + area.height);
    return r;
}

bool overlap(const GuiRect& a, const GuiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

}  // namespace lr::screen_layout
