#include "content/menu/menu_anchor.h"

#include <algorithm>

#include "content/menu/menu_widgets.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"

namespace lr {

namespace {

namespace layout = menu_layout;

// The interface plane's visible rectangle, x right and y down, centred on the camera's axis.
GuiRect planeIn(float halfWidth, float halfHeight) {
    return {-halfWidth, -halfHeight, 2 * halfWidth, 2 * halfHeight};
}

GuiRect safe(const GuiRect& plane) {
    const float m = layout::kSafeMargin;
    return screen_layout::safeArea(plane, {m, m, m, m});
}

GuiRect placed(const GuiRect& box, glm::vec2 at, float scale) {
    return {at.x + scale * box.x, at.y + scale * box.y, scale * box.width, scale * box.height};
}

// Shrinks the group about its middle until its box fits the area it may use, then moves it
// the least that brings it inside.
void fitBox(const layout::AnchorRule& rule, const GuiRect& safeArea, glm::vec2& at, float& scale) {
    GuiRect area = safeArea;
    if (rule.clearOfRows) {
        area.y += layout::kTopRow;
        area.height = std::max(area.height - layout::kTopRow - layout::kBottomRow, 0.01f);
    }
    GuiRect r = placed(rule.box, at, scale);
    const float fit = std::min({1.0f, area.width / r.width, area.height / r.height});
    if (fit < 1) {
        const glm::vec2 middle{r.centerX(), r.centerY()};
        scale *= fit;
        at = middle - scale * glm::vec2(rule.box.centerX(), rule.box.centerY());
        r = placed(rule.box, at, scale);
    }
    const GuiRect inside = screen_layout::keepInside(r, area);
    at += glm::vec2(inside.x - r.x, inside.y - r.y);
}

}  // namespace

float MenuAnchor::viewHalfHeight(float aspect) {
    aspect = std::max(aspect, 0.1f);
    const float across = aspect < layout::kTallBelowAspect ? layout::kNarrowestHalfWidth
                                                           : menu_widgets::kDesignHalfWidth;
    return std::max(menu_widgets::kDesignHalfHeight, across / aspect);
}

MenuAnchor::Placement MenuAnchor::placementFor(const layout::AnchorRule& rule, float aspect) {
    aspect = std::max(aspect, 0.1f);
    // What the camera shows (MenuCameraFit shows the same).
    const float halfHeight = viewHalfHeight(aspect);
    const GuiRect now = safe(planeIn(halfHeight * aspect, halfHeight));
    const GuiRect design =
        safe(planeIn(menu_widgets::kDesignHalfWidth, menu_widgets::kDesignHalfHeight));
    const bool tall = aspect < layout::kTallBelowAspect;
    const Anchor anchor = tall ? rule.tall : rule.wide;
    float scale = tall ? rule.tallScale : 1.0f;
    const glm::vec2 shift = tall ? rule.tallShift : glm::vec2(0);
    // A child at design point p lands at anchor + scale * (p - design anchor) + shift.
    glm::vec2 at = screen_layout::anchorPoint(now, anchor) -
                   scale * screen_layout::anchorPoint(design, anchor) + shift;
    if (rule.box.hasArea()) fitBox(rule, now, at, scale);
    // The plane's world x runs to the screen's left and its world y up.
    return {{-at.x, -at.y, 0}, scale};
}

void MenuAnchor::place() {
    const Input* input = engine().system<Input>();
    if (!input) return;
    const glm::ivec2 screen = input->screenSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    const Placement p = placementFor(rule, static_cast<float>(screen.x) / screen.y);
    const glm::vec3 z{0, 0, transform().position().z};
    transform().setPosition(p.position + z);
    transform().setLocalScale({p.scale, p.scale, p.scale});
}

}  // namespace lr
