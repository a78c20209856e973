#include "app/game/message_screen.h"

#include "platform/ui/gui.h"

namespace lr {
namespace {

// Big enough to read across a room; the text wraps to the window's width.
constexpr int kFontSize = 28;
constexpr float kMargin = 40.0f;

}  // namespace

void MessageScreen::start() {
    style_ = GuiStyle::label();
    style_.fontSize = kFontSize;
    style_.alignment = TextAnchor::MiddleCenter;
    style_.wordWrap = true;
}

void MessageScreen::onGui() {
    const float w = static_cast<float>(Gui::screenWidth());
    const float h = static_cast<float>(Gui::screenHeight());
    Gui::label({kMargin, kMargin, w - 2 * kMargin, h - 2 * kMargin}, text, style_);
}

}  // namespace lr
