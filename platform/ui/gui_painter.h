#pragma once

#include <string_view>

#include "platform/ui/gui_rect.h"
#include "platform/ui/gui_style.h"

struct ImDrawList;

namespace lr {

class InterfaceSystem;
class Texture;

/// Draws the parts of widgets (panels, text, pictures) into the running pass's draw list, in
/// screen pixels from the top-left. Only valid inside a pass. In a pass no one sees (an
/// earlier pass, or any pass headless) it paints nothing: the text and pictures of a busy
/// HUD would cost more than everything else the pass does.
class GuiPainter {
public:
    explicit GuiPainter(InterfaceSystem& system);

    /// The state's background stretched over the rectangle, or its fill.
    void panel(const GuiRect& rect, const GuiStyleState& state);
    /// Text placed by the style's alignment, in its font size and the state's colour.
    void text(const GuiRect& rect, std::string_view text, const GuiStyle& style,
              const GuiStyleState& state);
    /// Stretched over the rectangle, faded by `alpha` (0..1).
    void image(const GuiRect& rect, const Texture& texture, float alpha);
    /// As large as fits inside the rectangle, centred, keeping its proportions.
    void imageFitted(const GuiRect& rect, const Texture& texture);
    /// The keyboard focus's outline, drawn just outside the rectangle.
    void focusRing(const GuiRect& rect);

    ImDrawList& list() const { return *list_; }

private:
    InterfaceSystem& system_;
    ImDrawList* list_;
    bool painting_;
};

}  // namespace lr
