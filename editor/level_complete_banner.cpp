/*
 * Draws one centred line of text on each interface pass, sized and placed as shares of the screen:
 * 1080 x 1920 gives a 67-pixel font.
 */
#include "editor/level_complete_banner.h"

#include <algorithm>

#include "platform/ui/gui.h"

namespace lr {

void LevelCompleteBanner::onGui() {
    const auto w = static_cast<float>(Gui::screenWidth());
    const auto h = static_cast<float>(Gui::screenHeight());
    GuiStyle style = GuiStyle::label();
    style.fontSize = static_cast<int>(std::min(w, h) / 16);
    style.alignment = TextAnchor::MiddleCenter;
    Gui::label({w * 0.05f, h * 0.3f, w * 0.9f, h * 0.12f}, kText, style);
}

}  // namespace lr
