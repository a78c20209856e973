#include "presentation/booster_timer_display.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/ui/gui.h"

namespace lr {

void BoosterTimerDisplay::onEnable() {
    shownFor_ = 0;
}

void BoosterTimerDisplay::update() {
    shownFor_ += time().deltaTime;
}

int BoosterTimerDisplay::secondsLeft() const {
    return std::max(0, static_cast<int>(std::ceil(seconds - shownFor_)));
}

void BoosterTimerDisplay::onGui() {
    const float w = static_cast<float>(Gui::screenWidth());
    if (w <= 0) return;
    const int left = secondsLeft();
    // The text is made again only when the figure changes: no allocation a frame in flight.
    if (left != textFor_) {
        text_ = "BOOST " + std::to_string(left);
        textFor_ = left;
    }
    style.fontSize = static_cast<int>(w / 22);
    style.setTextColor({1.0f, 0.6f, 0.1f, 1});
    Gui::label({w - w / 3.5f, w / 40, w / 4, w / 15}, text_, style);
}

}  // namespace lr
