#include "runner/missiontarget.h"

#include <algorithm>
#include <cstdio>

#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/core/saturating.h"
#include "platform/store/store_system.h"
#include "platform/tween/tween.h"
#include "runner/help_controller.h"
#include "runner/lettergenerator.h"
#include "runner/leveltarget.h"
#include "runner/mission_record.h"
#include "runner/missionselection.h"
#include "runner/player.h"

namespace lr {
namespace {

using Type = Missionselection::Type;

/// Panel texts by type, each followed by the target.
constexpr std::array<std::string_view, Missiontarget::kTypes> kPanelTexts = {
    "Finish a run  ",        "Collect coins of ",     "Collect  word ", "Collect Double power ",
    "Collect Magent power ", "Collect Boosterpower ", "Collect Lives ", "Collect Shield power ",
    "Avoid Slide obstacle ", "Avoid Jump Obstacles ",
};

}  // namespace

const HandlerTableBase* Missiontarget::handlers() const {
    static const HandlerTable<Missiontarget> table({
        {"Nextmission", &Missiontarget::Nextmission},
        {"Playerstop", &Missiontarget::Playerstop},
        {"OpenMissionPanel", &Missiontarget::OpenMissionPanel},
    });
    return &table;
}

void Missiontarget::awake() {
    Mee = this;
    // Built up front: showing a mission mid-run writes into these and allocates nothing.
    Description.reserve(96);
    Wordtarget.reserve(32);
    numberText_.reserve(32);
    progressText_.reserve(64);
    rewardText_.reserve(32);
}

void Missiontarget::onDestroy() {
    if (Mee == this) Mee = nullptr;
}

KeyValueStore& Missiontarget::store() const {
    return progressStore(engine());
}

int Missiontarget::storedReached(const KeyValueStore& kv) {
    const int reached = kv.getInt(SavedKeys::MissionReachedKey, kFirstSlot);
    return reached >= 1 && reached <= Missionselection::kSlots ? reached : kFirstSlot;
}

void Missiontarget::start() {
    if (Background) {
        Tween::fadeTo(*Background,
                      {.alpha = 0, .time = 0.005f, .delay = 0.011f, .ease = "easeInExpo"});
    }
    Player_distance = Player_coins = Player_double = Player_magnet = Player_booster = 0;
    Player_key = Player_shield = Player_Slide = Player_Jump = 0;
    // The flow goes on from the slot stored last; the first mission a fresh install sees is
    // slot 10, as the slots below it are never reached by Nextmission. Written now, with the
    // coin total a reward goes into, so the completion mid-run changes values instead of
    // adding them (which would take from the heap in the middle of a run).
    KeyValueStore& kv = store();
    if (!kv.hasKey(SavedKeys::MissionReachedKey))
        kv.setInt(SavedKeys::MissionReachedKey, kFirstSlot);
    if (!kv.hasKey(SavedKeys::CoinsKey)) kv.setInt(SavedKeys::CoinsKey, 0);
    Missionselection::Levelnumber = storedReached(kv) - 1;
    textStyle_ = GuiStyle::label();
    fillStyle_ = GuiStyle::label();
}

// The mission waits for the rider's start and the first-run tutorial: the panel stops the
// rider, and letting it go again would cut a tutorial hint short.
void Missiontarget::update() {
    startPendingPanel();
    const Player* rider = Player::Mee;
    if (!firstShown_) {
        if (!rider || rider->Isintro || HelpController::isHelpOn) return;
        firstShown_ = true;
        showUsable(Missionselection::Levelnumber + 1);
        return;
    }
    if (const Leveltarget* hud = Leveltarget::Mee) {
        CheckDistance(hud->shownDistance());
        CheckCoins(hud->Coinscount);
    }
    updateProgress();
}

// A slot holding nothing usable (a store edited by hand) is passed over, so the flow can
// never stall on it.
bool Missiontarget::showUsable(int from) {
    for (int tries = 0; tries < Missionselection::kSlots; ++tries) {
        const int slot = (from - 1 + tries) % Missionselection::kSlots + 1;
        Missionselection::Levelnumber = slot;
        if (ShowMission(slot)) return true;
    }
    return false;
}

void Missiontarget::clearShown() {
    Distancecount = Coinscount = Doublecount = Magnetcount = Boostercount = 0;
    Keycount = Shieldcount = Slidecount = Jumpcount = 0;
    Wordtarget.clear();
    Description.clear();
    Showntype = 0;
    // Counted from the moment a mission shows, so its progress starts at 0.
    Player_double = Player_magnet = Player_booster = Player_key = Player_shield = 0;
    Player_Slide = Player_Jump = 0;
    shownProgress_ = -1;
}

std::string Missiontarget::panelText(int type, std::string_view target) {
    if (type < 1 || type > kTypes) return {};
    std::string out(kPanelTexts[static_cast<std::size_t>(type - 1)]);
    out.append(target);
    if (type == Type::kDistance) out.append(" meters");
    return out;
}

bool Missiontarget::ShowMission(int n) {
    const KeyValueStore& kv = store();
    const int type = Missionselection::storedType(kv, n);
    const std::string target = Missionselection::storedTarget(kv, n);
    clearShown();
    Missionselection::clearTargets();
    if (Lettergenerator* letters = Lettergenerator::Mee) letters->SetWord("");
    int value = 0;
    const bool number = Missionselection::parseTarget(target, value) && value > 0;
    if (type < 1 || type > kTypes || (type != Type::kWord && !number) ||
        (type == Type::kWord && target.empty())) {
        log().write("Missiontarget: slot " + std::to_string(n) + " (type " + std::to_string(type) +
                    ", target \"" + target + "\") is no mission; it is passed over");
        return false;
    }
    Missionselection::Missionnumber = n;
    shownSlot_ = n;
    Showntype = type;
    setTargets(type, value, target);
    MissionRecord::last().reached = n;
    if (!Description.empty()) OpenMissionPanel();
    return !Description.empty();
}

void Missiontarget::setTargets(int type, int value, std::string_view target) {
    const Leveltarget* hud = Leveltarget::Mee;
    char number[16];
    switch (type) {
        case Type::kDistance:
            Distancecount = value;
            Description.assign(kPanelTexts[0]).append(target).append(" meters");
            // The distance is counted from where the mission is shown.
            Distancecount += hud ? hud->shownDistance() : 0;
            return;
        case Type::kCoins:
            Coinscount = value + (hud ? hud->Coinscount : 0);
            std::snprintf(number, sizeof number, "%d", Coinscount);
            Description.assign(kPanelTexts[1]).append(number);
            return;
        case Type::kWord:
            Wordtarget.assign(target);
            Description.assign(kPanelTexts[2]).append(target);
            if (Lettergenerator* letters = Lettergenerator::Mee) {
                letters->SetWord(target);
                // The pick-up starts on a letter of the word, not whatever the scene gave it.
                letters->Makevisible();
            }
            return;
        default:
            break;
    }
    int* const counts[] = {&Doublecount, &Magnetcount, &Boostercount, &Keycount,
                           &Shieldcount, &Slidecount,  &Jumpcount};
    *counts[type - Type::kDouble] = value;
    Description.assign(kPanelTexts[static_cast<std::size_t>(type - 1)]).append(target);
}

void Missiontarget::fadeBackground() {
    if (!Background) return;
    Tween::fadeTo(*Background, {.alpha = 1, .time = 0.005f, .ease = "easeOutExpo"});
    Tween::fadeTo(*Background, {.alpha = 0, .time = 0.005f, .delay = 0.011f, .ease = "easeInExpo"});
}

// In, then out again, and the rider goes on when it has left.
void Missiontarget::slidePanel(GameObject* panel) {
    if (!panel) return;
    Tween::moveTo(*panel, {.y = 0, .time = 0.011f, .ease = "easeInExpo", .isLocal = true});
    Tween::moveTo(*panel, {.y = 1,
                           .time = 0.01f,
                           .delay = 0.011f,
                           .ease = "easeInOutExpo",
                           .isLocal = true,
                           .onComplete = "Playerstop",
                           .onCompleteTarget = &gameObject()});
}

void Missiontarget::OpenMissionPanel() {
    if (Player* rider = Player::Mee) rider->Isstop = true;
    engine().setTimeScale(kPanelTimeScale);
    char number[16];
    std::snprintf(number, sizeof number, "%d", Missionselection::Levelnumber);
    numberText_.assign("Mission ").append(number);
    pendingPanel_ = Missiondetailssetup;
}

// A frame's time is fixed when it starts: a tween made in the frame that slowed the game would
// run its first step at full speed and skip most of a panel that lasts 0.021 game seconds.
void Missiontarget::startPendingPanel() {
    if (!pendingPanel_) return;
    GameObject* panel = pendingPanel_.get();
    pendingPanel_.reset();
    fadeBackground();
    slidePanel(panel);
    if (panel == Missioncompletobj.get()) {
        Tween::moveTo(*panel, {.y = -1, .time = 0.0001f, .delay = 4.5f, .isLocal = true});
    }
}

void Missiontarget::Playerstop() {
    if (Player* rider = Player::Mee) rider->Isstop = false;
    if (engine().timeScale() != 0) engine().setTimeScale(1);
}

int Missiontarget::check(int type, int value, int target) {
    int& flag = Doneflags[static_cast<std::size_t>(type - 1)];
    if (target > 0 && value >= target && flag == 0) {
        flag = 1;
        CompleteMission(Missionselection::Missionnumber);
    }
    return flag;
}

int Missiontarget::CheckDistance(int distance) {
    return check(Type::kDistance, distance, Distancecount);
}
int Missiontarget::CheckCoins(int coins) {
    return check(Type::kCoins, coins, Coinscount);
}
int Missiontarget::CheckWord(std::string_view word) {
    int& flag = Doneflags[Type::kWord - 1];
    if (!Wordtarget.empty() && Wordtarget == word && flag == 0) {
        flag = 1;
        CompleteMission(Missionselection::Missionnumber);
    }
    return flag;
}
int Missiontarget::CheckDouble(int count) {
    return check(Type::kDouble, count, Doublecount);
}
int Missiontarget::CheckMagnet(int count) {
    return check(Type::kMagnet, count, Magnetcount);
}
int Missiontarget::CheckBooster(int count) {
    return check(Type::kBooster, count, Boostercount);
}
int Missiontarget::CheckKey(int count) {
    return check(Type::kKey, count, Keycount);
}
int Missiontarget::CheckShield(int count) {
    return check(Type::kShield, count, Shieldcount);
}
int Missiontarget::CheckSlide(int count) {
    return check(Type::kSlide, count, Slidecount);
}
int Missiontarget::CheckJump(int count) {
    return check(Type::kJump, count, Jumpcount);
}

void Missiontarget::Collected(int type) {
    switch (type) {
        case Type::kDouble:
            CheckDouble(++Player_double);
            break;
        case Type::kMagnet:
            CheckMagnet(++Player_magnet);
            break;
        case Type::kBooster:
            CheckBooster(++Player_booster);
            break;
        case Type::kKey:
            CheckKey(++Player_key);
            break;
        case Type::kShield:
            CheckShield(++Player_shield);
            break;
        case Type::kSlide:
            CheckSlide(++Player_Slide);
            break;
        case Type::kJump:
            CheckJump(++Player_Jump);
            break;
        default:
            break;
    }
}

// The slot number says which slot completed, not which type: the flag to test is the one of
// the type the shown mission has.
void Missiontarget::CompleteMission(int m) {
    if (Showntype < 1 || Showntype > kTypes || completing_) return;
    if (Doneflags[static_cast<std::size_t>(Showntype - 1)] == 0) return;
    completing_ = true;
    payReward(m >= 1 ? m : shownSlot_);
    if (Player* rider = Player::Mee) rider->Isstop = true;
    engine().setTimeScale(kPanelTimeScale);
    pendingPanel_ = Missioncompletobj;
    invoke("Nextmission", kNextMissionSeconds);
}

int Missiontarget::rewardFor(int slot) const {
    return saturatingAdd(Rewardbase, Rewardperslot * std::clamp(slot, 0, Missionselection::kSlots));
}

// The next slot is stored before the coins, so no way out of the run (a crash while the
// panel shows, the program closed) can pay the same mission twice.
void Missiontarget::payReward(int slot) {
    KeyValueStore& kv = store();
    kv.setInt(SavedKeys::MissionReachedKey, slot % Missionselection::kSlots + 1);
    lastReward_ = rewardFor(slot);
    kv.setInt(SavedKeys::CoinsKey, saturatingAdd(kv.getInt(SavedKeys::CoinsKey, 0), lastReward_));
    char number[16];
    std::snprintf(number, sizeof number, "+%d coins", lastReward_);
    rewardText_.assign(number);
    MissionRecord& record = MissionRecord::last();
    ++record.completed;
    record.coinsPaid = saturatingAdd(record.coinsPaid, lastReward_);
}

void Missiontarget::Nextmission() {
    Doneflags.fill(0);
    completing_ = false;
    // After the last slot the flow starts over at the first.
    showUsable(Missionselection::Levelnumber % Missionselection::kSlots + 1);
}

int Missiontarget::targetOf(int type) const {
    switch (type) {
        case Type::kDistance:
            return Distancecount;
        case Type::kCoins:
            return Coinscount;
        case Type::kWord:
            return static_cast<int>(Wordtarget.size());
        default:
            break;
    }
    const int counts[] = {Doublecount, Magnetcount, Boostercount, Keycount,
                          Shieldcount, Slidecount,  Jumpcount};
    return type >= Type::kDouble && type <= Type::kJump ? counts[type - Type::kDouble] : 0;
}

int Missiontarget::progressOf(int type) const {
    const Leveltarget* hud = Leveltarget::Mee;
    switch (type) {
        case Type::kDistance:
            return hud ? hud->shownDistance() : 0;
        case Type::kCoins:
            return hud ? hud->Coinscount : 0;
        case Type::kWord: {
            const Lettergenerator* letters = Lettergenerator::Mee;
            if (!letters) return 0;
            return static_cast<int>(letters->Targetword.size() - letters->Remainingletters.size());
        }
        default:
            break;
    }
    const int counts[] = {Player_double, Player_magnet, Player_booster, Player_key,
                          Player_shield, Player_Slide,  Player_Jump};
    return type >= Type::kDouble && type <= Type::kJump ? counts[type - Type::kDouble] : 0;
}

// Rewritten only when the figure changes, into room kept from the start.
void Missiontarget::updateProgress() {
    if (Showntype == 0) return;
    const int target = targetOf(Showntype);
    const int progress = std::min(progressOf(Showntype), target);
    if (progress == shownProgress_) return;
    shownProgress_ = progress;
    char line[48];
    std::snprintf(line, sizeof line, "%d / %d%s", progress, target,
                  Showntype == Type::kDistance ? " m" : "");
    progressText_.assign(line);
}

}  // namespace lr
