#pragma once

#include "platform/core/component.h"
#include "platform/ui/gui_rect.h"
#include "platform/ui/gui_style.h"

namespace lr {

class HouseAdNetwork;

/// Draws what the house network has up, over everything: the game dimmed, a card with the
/// ad's title, text and button, and a Close button that counts down until the ad may be
/// closed. Escape (the phone's back button) closes it too once it may be.
///
/// The interface takes a press on the first button drawn under it, and shows last what is
/// drawn last, so the ad is two components: the Input one, made before every scene's own
/// interface, holds the ad's buttons and a cover that keeps presses from the game's buttons
/// beneath; the Picture one, made anew at each show so it comes after them, paints the card.
class HouseInterstitialView : public Component {
public:
    enum class Role { Input, Picture };

    /// The network it draws for; set by the network, which outlives every object.
    HouseAdNetwork* network = nullptr;
    Role role = Role::Picture;

    void start() override;
    void update() override;
    void onGui() override;
    std::string typeName() const override { return "HouseInterstitialView"; }

    /// Where the card and its parts go on a screen of that size (pixels from the top-left).
    struct Layout {
        GuiRect card, band, body, action, close;
        int bigFont = 0;
        int smallFont = 0;
    };
    static Layout layoutFor(float screenWidth, float screenHeight);

private:
    void takeInput(const Layout& at);
    void paint(const Layout& at);

    GuiStyle invisible_;
    GuiStyle dim_;
    GuiStyle card_;
    GuiStyle waiting_;
};

}  // namespace lr
