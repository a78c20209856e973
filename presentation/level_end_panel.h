#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/ui/gui_style.h"

namespace lr {

/// A panel that ends a ridden level: its title, the run's coins and distance, the best
/// distance, and Home / Replay. The scene hands it readers for the figures and what Replay does
/// (ride the same level again); they are read when the panel opens.
class LevelEndPanel : public Component {
public:
    static constexpr const char* kHomeCaption = "HOME";
    static constexpr const char* kReplayCaption = "REPLAY";

    std::string title = "LEVEL COMPLETE";
    std::string homeScene = "Menu";
    std::function<int()> readCoins;
    std::function<int()> readDistance;
    std::function<int()> readBest;
    std::function<void()> replay;  ///< empty: reload the running scene
    std::function<void()> home;    ///< empty: fade to `homeScene`
    /// Where the page's own labels sit (the try-again page draws its figures itself): the
    /// panel then shows only its title and buttons.
    bool figures = true;
    GuiStyle titleStyle = GuiStyle::label();
    GuiStyle textStyle = GuiStyle::label();
    GuiStyle buttonStyle = GuiStyle::button();

    // What it shows, read when it opened.
    int coins = 0;
    int distance = 0;
    int best = 0;

    std::string typeName() const override { return "LevelEndPanel"; }
    void onEnable() override;
    void onGui() override;

private:
    void pressReplay();
    std::string coinsText_, distanceText_, bestText_;
};

}  // namespace lr
