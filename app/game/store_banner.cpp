#include "app/game/store_banner.h"

#include <iostream>

#include "platform/core/engine.h"
#include "platform/store/store_system.h"
#include "platform/ui/gui.h"

namespace lr {
namespace {

// Dark enough to read white text over the bright sky of the run.
constexpr glm::vec4 kStripColor{0.55f, 0.08f, 0.05f, 0.92f};
// Tall enough for one line at the font size below on a phone held upright.
constexpr float kStripHeight = 44.0f;
constexpr int kFontSize = 22;

}  // namespace

void StoreBanner::start() {
    style_ = GuiStyle::label();
    style_.normal.fill = style_.hover.fill = style_.active.fill = kStripColor;
    style_.fontSize = kFontSize;
    style_.alignment = TextAnchor::MiddleCenter;
}

std::string StoreBanner::lineFor(const KeyValueStore& store) const {
    if (!store.trouble().empty()) return store.trouble();
    if (noticeLeft_ > 0) return store.notice();
    return {};
}

void StoreBanner::update() {
    const KeyValueStore& store = progressStore(engine());
    if (!store.notice().empty()) noticeLeft_ -= time().unscaledDeltaTime;
    shown_ = lineFor(store);
    if (!store.notice().empty() && !noticePrinted_) {
        std::cerr << "lanerider: " << store.notice() << "\n";
        noticePrinted_ = true;
    }
    if (store.trouble() == printed_) return;
    std::cerr << "lanerider: "
              << (store.trouble().empty() ? "progress is being saved again" : store.trouble())
              << "\n";
    printed_ = store.trouble();
}

void StoreBanner::onGui() {
    if (shown_.empty()) return;
    Gui::label({0, 0, static_cast<float>(Gui::screenWidth()), kStripHeight}, shown_, style_);
}

}  // namespace lr
