#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/tracked.h"
#include "platform/ui/gui_style.h"

namespace lr {

class GameObject;
class KeyValueStore;
struct GuiRect;

/// The mission of the run: shows the slot reached on a panel while the game is slowed almost
/// to a stop, checks the run's events against its target (one check per mission type), and
/// on completion pays its reward, plays the completion panel and goes on to the next slot.
///
/// The slot reached is kept in the progress store, so a new run goes on where the last one
/// got to; the first install starts at slot kFirstSlot. Its reward is banked into the coin
/// count at the moment it completes, once: a run that crashes while the panel shows keeps it.
///
/// Panels run on game time at kPanelTimeScale: 0.021 game seconds last about 4 s.
class Missiontarget : public Component {
public:
    static constexpr float kPanelTimeScale = 0.005f;
    /// The first mission a fresh install plays.
    static constexpr int kFirstSlot = 10;
    static constexpr float kNextMissionSeconds = 5.0f;
    static constexpr int kTypes = 10;

    static inline Missiontarget* Mee = nullptr;

    // Targets of the shown mission (0 or empty for the other types).
    int Distancecount = 0;
    int Coinscount = 0;
    int Doublecount = 0;
    int Magnetcount = 0;
    int Boostercount = 0;
    int Keycount = 0;
    int Shieldcount = 0;
    int Slidecount = 0;
    int Jumpcount = 0;
    std::string Wordtarget;
    /// The type of the shown mission, 1..10; 0 while none is shown.
    int Showntype = 0;

    // What this run has collected or avoided since the mission was shown.
    int Player_distance = 0;
    int Player_coins = 0;
    int Player_double = 0;
    int Player_magnet = 0;
    int Player_booster = 0;
    int Player_key = 0;
    int Player_shield = 0;
    int Player_Slide = 0;
    int Player_Jump = 0;

    /// 1 once the shown mission of type t is done, in Doneflags[t − 1].
    std::array<int, kTypes> Doneflags{};
    std::string Description;

    // Scene objects: the panels are drawn by the interface pass at their objects' local y
    // (0 on screen, 1 above it, −1 below), the backdrop at Background's alpha.
    Ref<GameObject> Missioncompletobj, MissionNumber, Missiondetails, Missiondetailssetup,
        Background, Missiontext;

    /// A completed mission pays Rewardbase + Rewardperslot × its slot number (scene data).
    int Rewardbase = 0;
    int Rewardperslot = 0;

    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "Missiontarget"; }
    void awake() override;
    void start() override;
    void update() override;
    void onGui() override;
    void onDestroy() override;

    /// Reads slot `n` and shows it on the panel; false when the slot holds nothing usable.
    bool ShowMission(int n);
    void OpenMissionPanel();
    /// The rider may move again and the game runs at full speed, unless it is frozen.
    void Playerstop();
    /// Goes on to the slot after the one shown.
    void Nextmission();
    /// Plays the completion of the shown mission once its done flag is set. `m` is the slot
    /// number; the flag tested is the shown mission's type's.
    void CompleteMission(int m);

    // One check per type, each returning that type's done flag.
    int CheckDistance(int distance);
    int CheckCoins(int coins);
    int CheckWord(std::string_view word);
    int CheckDouble(int count);
    int CheckMagnet(int count);
    int CheckBooster(int count);
    int CheckKey(int count);
    int CheckShield(int count);
    int CheckSlide(int count);
    int CheckJump(int count);

    /// The run met one more of the kind counted by `type` (4..10): counts it and checks.
    void Collected(int type);

    /// The panel text of a mission of `type` with `target` (already raised by what the run
    /// had, for coins); empty for an unknown type.
    static std::string panelText(int type, std::string_view target);
    /// The reward a completed mission of slot `slot` pays.
    int rewardFor(int slot) const;
    /// The slot the stored progress has reached (kFirstSlot on a fresh install).
    static int storedReached(const KeyValueStore& store);

    const std::string& progressText() const { return progressText_; }
    const std::string& rewardText() const { return rewardText_; }
    bool completing() const { return completing_; }

private:
    KeyValueStore& store() const;
    void clearShown();
    bool showUsable(int from);
    void setTargets(int type, int value, std::string_view target);
    int check(int type, int value, int target);
    void fadeBackground();
    void startPendingPanel();
    void slidePanel(GameObject* panel);
    void payReward(int slot);
    void updateProgress();
    int progressOf(int type) const;
    int targetOf(int type) const;

    // Drawing (missiontarget_gui.cpp).
    void drawProgress(float unit);
    void drawPanel(float unit, const Ref<GameObject>& panel, bool completion);
    void text(const GuiRect& rect, std::string_view s, float size, const glm::vec4& colour);
    void fill(const GuiRect& rect, const glm::vec4& colour);

    /// The panel whose tweens start with the next frame.
    Ref<GameObject> pendingPanel_;
    int shownSlot_ = 0;
    bool firstShown_ = false;
    bool completing_ = false;
    int lastReward_ = 0;
    int shownProgress_ = -1;
    std::string numberText_;
    std::string progressText_;
    std::string rewardText_;
    GuiStyle textStyle_;
    GuiStyle fillStyle_;
};

}  // namespace lr
