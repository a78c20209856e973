#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/gui_rect.h"
#include "platform/ui/gui_style.h"

namespace lr {

class Texture;

/// The calls components make inside onGui(). Rectangles are pixels from the TOP-LEFT of the
/// screen, y down; font sizes are pixels. A button fires when a press that began on it is
/// released over it (a mouse click, or a finger lifted on a phone), in one pass of the frame.
/// Widgets are told apart by kind, text and picture (a caption-less button's picture may be
/// its style's normal background), and only among equals by the order they are drawn in: one
/// that appears or goes between passes does not take another's press.
///
/// Called outside an interface pass a widget does nothing and returns false, after a
/// contract error in the log (once per call). A rectangle without area (NaN, width or height
/// of 0 or less) is skipped with a log line (once).
class Gui {
public:
    static bool button(const GuiRect& rect, std::string_view text,
                       const GuiStyle& style = GuiStyle::button());
    /// The image is fitted inside the rectangle, keeping its proportions; null draws none.
    static bool button(const GuiRect& rect, const Texture* image,
                       const GuiStyle& style = GuiStyle::button());
    /// True once a frame (in its first pass) while a press that began on it is held over it,
    /// from the frame of the press on.
    static bool repeatButton(const GuiRect& rect, std::string_view text,
                             const GuiStyle& style = GuiStyle::button());
    static bool repeatButton(const GuiRect& rect, const Texture* image,
                             const GuiStyle& style = GuiStyle::button());
    static void label(const GuiRect& rect, std::string_view text,
                      const GuiStyle& style = GuiStyle::label());
    /// A one-line field editing `text`, at most `maxLength` characters (0 or less: no limit).
    /// It takes the focus when pressed and gets typed text while it has it. After every edit
    /// `onEdit` may rewrite the text (to drop characters a name may not hold); what it leaves
    /// is what the field shows. Returns true in a pass where the text changed. While the
    /// field has the focus, changes the caller makes to `text` do not show. The text sits at
    /// the left, centred vertically, whatever the style's alignment.
    static bool textField(const GuiRect& rect, std::string& text, int maxLength,
                          const GuiStyle& style = GuiStyle::textField(),
                          const std::function<void(std::string&)>& onEdit = {});
    /// Stretches the texture over the rectangle; `alpha` (0..1) fades it. Null draws nothing.
    static void drawTexture(const GuiRect& rect, const Texture* texture, float alpha = 1.0f);

    /// Turns every widget drawn after it, and the pointer they test, by `degrees` (clockwise
    /// on screen) about a pivot in pixels from the top-left, until resetMatrix() or the end
    /// of the pass. Rotations add up.
    static void rotateAroundPivot(float degrees, float pivotX, float pivotY);
    static void resetMatrix();

    /// Draws the keyboard focus's ring round `rect`, for things the interface does not draw
    /// itself (buttons in the 3D scene). Buttons the interface draws ring themselves.
    static void focusRing(const GuiRect& rect);

    /// The screen in pixels (0 when no interface system exists).
    static int screenWidth();
    static int screenHeight();
};

}  // namespace lr
