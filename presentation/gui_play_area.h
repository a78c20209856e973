#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/tracked.h"
#include "platform/ui/gui_style.h"

namespace lr {

class GameObject;

/// What the display needs of the straight-track rider. The rider lives in a folder that builds
/// on this one, so the scene hands the display these instead; each may be empty (no rider).
struct PlayAreaRider {
    std::function<bool()> exists;
    std::function<bool()> offersContinue;  ///< the rider's continue offer is up (`showKeyPop`)
    std::function<bool()> crashed;
    std::function<void()> continueRun;  ///< the player spent a key
    std::function<void()> gaveUp;       ///< the offer ran out (the rider's `gototry`)
};

/// The heads-up display of a ridden straight-track level: the run's coin counter (the rider
/// adds to it through the scene's hook), the continue offer after a crash (8 s to spend a key)
/// and the pause button. When the offer runs out it opens the try-again page.
///
/// The offer's counter advances once per interface pass by the frame's time.
class Gui_PlayArea : public Component {
public:
    static constexpr int kOfferSeconds = 8;
    /// Captions of its buttons (the styles are scene content; tests press them by caption).
    static constexpr const char* kContinueCaption = "CONTINUE (1 KEY)";
    static constexpr const char* kPauseCaption = "II";

    /// The live display, set when it starts.
    static inline Gui_PlayArea* gui = nullptr;
    /// Continues left: the stored "Keys", read again every pass while the offer shows.
    static inline int totalLifes = 0;
    static inline bool gamePause = false;

    int Coins = 0;  ///< coins taken in this run
    float offerTime = 0;
    bool offerExpired = false;

    // Scene configuration.
    Ref<GameObject> tryAgainPage;
    PlayAreaRider rider;
    GuiStyle lifeStyle = GuiStyle::button();
    GuiStyle pauseStyle = GuiStyle::button();
    GuiStyle timerStyle = GuiStyle::label();
    GuiStyle keysTxtStyle = GuiStyle::label();
    GuiStyle coinsStyle = GuiStyle::label();
    /// Found by name when it starts: "Setup" (the run's own display) and "pauseScreen".
    Ref<GameObject> setupObject;
    Ref<GameObject> pauseScreenObject;

    std::string typeName() const override { return "Gui_PlayArea"; }
    void start() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;
    /// The pause key (or a controller's Start) pauses and resumes as the pause button and
    /// Resume do; a controller unplugged mid-ride pauses.
    void update() override;
    void onGui() override;

private:
    void pause();
    void drawOffer(float w, float h);
    void pressContinue();
    void drawPauseButton(float w, float h);
    void drawCoins(float w, float h);
};

}  // namespace lr
