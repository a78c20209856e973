/*
 * Builds the stock looks as fresh values the caller may change. Backgrounds stay null and font
 * size 0, so panels show flat fills and pixelSize() gives 16.
 */
#include "platform/ui/gui_style.h"

namespace lr {

GuiStyle GuiStyle::label() {
    return GuiStyle{};
}

GuiStyle GuiStyle::button() {
    GuiStyle s;
    s.normal.fill = {0.25f, 0.27f, 0.30f, 0.9f};
    s.hover.fill = {0.35f, 0.38f, 0.42f, 0.9f};
    s.active.fill = {0.15f, 0.16f, 0.18f, 0.9f};
    s.alignment = TextAnchor::MiddleCenter;
    return s;
}

GuiStyle GuiStyle::textField() {
    GuiStyle s;
    s.normal.fill = {0.1f, 0.1f, 0.1f, 0.9f};
    s.hover.fill = {0.15f, 0.15f, 0.15f, 0.9f};
    s.active.fill = {0.05f, 0.05f, 0.05f, 0.95f};
    s.alignment = TextAnchor::MiddleLeft;
    return s;
}

}  // namespace lr
