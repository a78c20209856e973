#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/tracked.h"
#include "platform/ui/gui_style.h"

namespace lr {

class GameObject;
class KeyValueStore;
struct GuiRect;

/// The run's heads-up display: the coin and distance counters the rider writes, the effect
/// flashes, one shrinking bar per running power-up, the music, and the panels a run opens at
/// its end: the save-me offer (a 7 s countdown) and the result page. It also holds the pause
/// button and its panel.
///
/// The panels are scene objects: their tweens scale them and the interface pass draws each
/// one at its current scale, so a panel pops in the way its tween says. Everything a panel
/// does runs on unscaled time, since the game behind it is frozen.
///
/// The end of a run: the rider's crash banks the run's coins, shows "GameOver" and freezes
/// time; the display then offers a save-me while "Playerlives00" is above 0, else shows the
/// result page at once. The result page banks nothing: the crash already did.
class Leveltarget : public Component {
public:
    static inline Leveltarget* Mee = nullptr;

    static constexpr float kSavemeSeconds = 7;
    /// How long a rider that took the save-me offer rides shielded.
    static constexpr float kContinueShieldSeconds = 3;
    /// How much higher each further power bar sits than the one before.
    static constexpr float kBarRaise = 0.1f;
    static constexpr float kMusicVolume = 70;

    int Coinscount = 0;
    float Savemetime = 0;
    bool Issavemeopen = false;

    // Counters, effect flashes and power-up icons (scene objects).
    Ref<GameObject> Playercoinstext, Playerdistancetext;
    Ref<GameObject> Charactereffect, Magneteffect, Doubleeffect, Rocketeffect, Keyeffect,
        Shieldeffect, Liveeffect, endEffect;
    Ref<GameObject> Boostericon, Magneticon, Shieldicon, Doubleicon, progressObj, Icon;
    // The save-me offer.
    Ref<GameObject> Savemeobj, Lives, Timetext, Bgsprite;
    // The result page.
    Ref<GameObject> Tryagainobj, Star1, Star2, Star3, Home, Moregames, Replay, Achievements,
        Leaderboard, Facebookbtn, Coinspatch, Board, Rays, Score, Bestscore, Distance,
        Collectedcoins, Bgsprite1;
    // Pause, the races' mini-map and finish button.
    Ref<GameObject> Pauseobj, Pausebutton, Minmapcamera, Tryagainbtn;
    /// The coin flash the rider pops at every coin; found by the name "Coineffect".
    Ref<GameObject> Coineffect;
    ClipHandle Playbg, Triagainsound;

    /// Labels the display never shows.
    std::string Savemetext = "saveme**********";
    std::string Tryagaintext = "Tryagain************";
    std::string Pausetext = "Pausetext**********";

    /// A running power-up's bar: it shrinks from full to empty over its power-up's time.
    struct PowerBar {
        Ref<GameObject> icon;
        float raise = 0;  ///< above the bar template, in its units (0.1 a bar)
        double startsAt = 0;
        double endsAt = 0;  ///< game time
        /// The share still left at game time `now`, 1 down to 0.
        float fill(double now) const;
    };
    std::vector<PowerBar> progressBarArray;
    std::vector<Ref<GameObject>> progressIconArray;  ///< the bars' icons, in the same order

    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "Leveltarget"; }
    void awake() override;
    void start() override;
    void update() override;
    void onGui() override;
    void onDestroy() override;

    // What the rider writes.
    /// Writes the coin counter.
    void showCoins();
    void showDistance(int distance);
    /// A shrinking bar for a power-up that lasts `seconds`, stacked above the ones running.
    void ShowPowerBar(GameObject* bar, GameObject* icon, float seconds);
    /// Flashes an effect object (it hides itself again).
    void showEffect(GameObject* effect);
    /// Counts `coins` taken by the rider and shows the count; nothing once the coins are
    /// closed.
    void addCoins(int coins);
    /// The run's coins not banked yet; from now on they count as banked. The crash calls it.
    int takeUnbankedCoins();
    /// takeUnbankedCoins for a race that is over: a coin the rider still rolls into before
    /// the scene goes (its body coasts through the rest of that frame's physics) is not
    /// counted, so the count shown and reported is the count banked.
    int closeCoins();

    // The panels.
    void ShowFinishButton();
    void OfferSaveMe();
    void CloseSaveMe();
    void ShowResults();
    void Pauseit();
    /// The player takes the offer: one life, and the run goes on.
    void AcceptSaveMe();
    /// The player turns it down: the result page.
    void DeclineSaveMe();
    void Resume();
    void GoHome();
    void ReplayRun();
    void Playmusic();

    const std::string& coinsText() const { return coinsText_; }
    const std::string& distanceText() const { return distanceText_; }
    const std::string& timeText() const { return timeText_; }
    const std::string& livesText() const { return livesText_; }
    const std::string& bestScoreText() const { return bestText_; }
    const std::string& resultDistanceText() const { return resultDistance_; }
    const std::string& resultCoinsText() const { return resultCoins_; }
    int lastScore() const { return score_; }
    /// The result page's stars, 1 to 3: a new best earns three, half the best or more two,
    /// any other run one.
    int starsEarned() const { return starsEarned_; }
    /// The distance the counter shows, in whole metres (0 before the first one).
    int shownDistance() const { return shownDistance_ > 0 ? shownDistance_ : 0; }
    bool resultsShown() const;
    const PowerBar* Lastbar() const {
        return progressBarArray.empty() ? nullptr : &progressBarArray.back();
    }

    /// Names of the interface buttons, for taps by tests and the autopilot.
    static constexpr const char* kContinueButton = "Continue";
    static constexpr const char* kNoThanksButton = "No thanks";
    static constexpr const char* kHomeButton = "Home";
    static constexpr const char* kReplayButton = "Replay";
    static constexpr const char* kPauseButton = "II";
    static constexpr const char* kResumeButton = "Resume";

private:
    void hidePanels();
    void runEnded();
    void countDown();
    void removeEndedBars();
    void pauseByKey();
    float freeRaise() const;
    void setTime(int seconds);
    Routine hideLater(Ref<GameObject> object, float seconds);

    // Drawing, one part of the screen each (leveltarget_gui.cpp).
    void buildStyles();
    void drawCounters(float unit);
    void drawBars(float unit);
    void drawEffects(float unit);
    void drawPauseButton(float unit);
    void drawPausePanel(float unit);
    void drawSaveMe(float unit);
    void drawResults(float unit);
    bool panelButton(const GuiRect& rect, const char* caption, float shown, float unit);
    void text(const GuiRect& rect, std::string_view s, float size, const glm::vec4& colour,
              TextAnchor anchor = TextAnchor::MiddleCenter);
    void shadowedText(const GuiRect& rect, std::string_view s, float size, const glm::vec4& colour,
                      TextAnchor anchor = TextAnchor::MiddleCenter);
    void fill(const GuiRect& rect, const glm::vec4& colour);

    std::string coinsText_ = "0";
    std::string distanceText_ = "0";
    std::string timeText_;
    std::string livesText_;
    std::string livesLine_;
    std::string bestText_;
    std::string scoreText_;
    int starsEarned_ = 1;
    std::string resultDistance_;
    std::string resultCoins_;
    int shownDistance_ = -1;
    int shownSeconds_ = -1;
    int bankedCoins_ = 0;
    bool coinsClosed_ = false;
    int score_ = 0;
    bool runEnded_ = false;
    GuiStyle textStyle_;
    GuiStyle fillStyle_;
    GuiStyle buttonStyle_;
};

}  // namespace lr
