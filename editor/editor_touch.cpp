/*
 * Tells whether a touch falls on a button by searching the rectangles of the last interface pass;
 * false while there is no interface.
 */
#include "editor/editor_touch.h"

#include "platform/ui/interface_system.h"

namespace lr {

bool touchOnInterfaceButton(glm::vec2 pixel, int height, const GuiRect& except) {
    const InterfaceSystem* ui = InterfaceSystem::latest();
    if (!ui) return false;
    // Touches count up from the bottom, rectangles down from the top: 100 on a 1920 screen becomes
    // 1820.
    const float fromTop = static_cast<float>(height) - pixel.y;
    for (const GuiItem& item : ui->lastPass()) {
        if (item.kind != GuiItemKind::Button && item.kind != GuiItemKind::RepeatButton) continue;
        if (item.rect == except) continue;
        if (item.rect.contains(pixel.x, fromTop)) return true;
    }
    return false;
}

}  // namespace lr
