#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/ui/gui_style.h"

namespace lr {

/// The start-up configuration: the engine's own ad service (which no desktop has), the switch
/// for computer opponents the service bridge reads, and sharing the game's page. Its object
/// survives loads; the last one made is the live one.
class GameConfigs2015 : public Component {
public:
    /// The live instance: the last one created; null once it has gone.
    static GameConfigs2015* mee;
    /// Computer opponents stand in for the service's participants; nothing sets it.
    static bool isAIActivated;
    /// The install referrer, when a native layer hands one over; empty here.
    static std::string myrefff;

    /// Game id of the engine's ad service (scene data, from the configuration).
    std::string adkey;
    /// The game's page in the store: what shareGame() shares (configuration; https).
    std::string storePageAddress;
    /// The line that goes with the address.
    std::string shareLine = "Ride with me in Lanerider!";
    /// Unscaled seconds the note that the page was shared stays on screen.
    float noteSeconds = 3.0f;

    void awake() override;
    void onDestroy() override;
    void update() override;
    void onGui() override;
    std::string typeName() const override { return "GameConfigs2015"; }

    /// Shows the engine ad service's default ad and writes how it ended.
    void showEngineAd();
    /// Shares the store page's address with a line, through the platform's share sheet (the
    /// clipboard on a desktop), and says so on screen.
    void shareGame();
    /// What the on-screen note says now; empty while none shows.
    const std::string& note() const { return note_; }

private:
    void showNote(std::string text);

    std::string note_;
    float noteLeft_ = 0;
    GuiStyle noteStyle_;
};

}  // namespace lr
