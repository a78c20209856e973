#include "race/service_page.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/gui.h"

namespace lr {
namespace {

// Sizes in pixels: wide enough for a 16-letter name and a six-figure score at the default
// font, and never wider than a phone held upright.
constexpr float kWidth = 420;
constexpr float kLine = 30;
constexpr float kMargin = 16;
constexpr std::size_t kMostLines = 12;

}  // namespace

void ServicePage::onGui() {
    const std::size_t shown = std::min(lines.size(), kMostLines);
    const float width = std::min(kWidth, static_cast<float>(Gui::screenWidth()) - 2 * kMargin);
    const float height = kLine * static_cast<float>(shown + 2) + 3 * kMargin;
    const float x = (static_cast<float>(Gui::screenWidth()) - width) / 2;
    float y = (static_cast<float>(Gui::screenHeight()) - height) / 2;
    Gui::label({x, y, width, height}, "", GuiStyle::button());  // the page's backing
    y += kMargin;
    Gui::label({x + kMargin, y, width - 2 * kMargin, kLine}, title);
    for (std::size_t i = 0; i < shown; ++i) {
        y += kLine;
        Gui::label({x + kMargin, y, width - 2 * kMargin, kLine}, lines[i]);
    }
    y += kLine + kMargin;
    if (Gui::button({x + width / 2 - 60, y, 120, kLine}, "Close")) engine().destroy(gameObject());
}

}  // namespace lr
