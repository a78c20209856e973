#pragma once

#include <array>
#include <string>

#include "platform/core/component.h"
#include "platform/ui/gui_rect.h"
#include "platform/ui/gui_style.h"

namespace lr {

/// The course's first-ride hint: how to steer, roll and fly, on a panel under the pause
/// button. InfoHelper on the same object takes it away after five seconds; its cross slides it
/// up out of view sooner (ClosePopup on the same object, which moves the object to y 30). The
/// panel is drawn from the object's height, so the slide carries it off the top of the screen.
class FirstRideHint : public Component {
public:
    static constexpr const char* kCloseCaption = "X";
    static constexpr std::array<const char*, 3> kLines{
        "SWIPE LEFT OR RIGHT TO CHANGE LANES",
        "SWIPE DOWN TO ROLL UNDER BARS",
        "RAMPS AND ARROW PADS LAUNCH YOU",
    };

    std::string typeName() const override { return "FirstRideHint"; }
    void onGui() override;

    /// Where the panel and its cross stand now, in interface pixels from the top-left.
    GuiRect panel() const;
    GuiRect closeButton() const;

private:
    GuiStyle text_ = GuiStyle::label();
    GuiStyle close_ = GuiStyle::button();
};

}  // namespace lr
