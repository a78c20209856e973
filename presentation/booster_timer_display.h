#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/ui/gui_style.h"

namespace lr {

/// The booster's timer on screen: while its object shows, the whole seconds of the flight left,
/// counted down from `seconds` since it was shown.
class BoosterTimerDisplay : public Component {
public:
    float seconds = 10.0f;
    GuiStyle style = GuiStyle::label();

    std::string typeName() const override { return "BoosterTimerDisplay"; }
    void onEnable() override;
    void update() override;
    void onGui() override;

    /// Whole seconds left, rounded up; 0 once the flight is over.
    int secondsLeft() const;

private:
    float shownFor_ = 0;
    std::string text_;
    int textFor_ = -1;
};

}  // namespace lr
