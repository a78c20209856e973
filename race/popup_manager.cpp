/*
 * Shows, hides and draws the race pop-ups, runs the 3-2-1 countdown and ends the match when a race
 * cannot go on. Active flags on the pop-up objects and a few counters carry the state; onGui reads
 * them afresh on each pass. The countdown runs on tweens that call ShakeComplete and
 * ShakeCompleteOne back by name, the second counting beats until the riders go. Failures arrive as
 * RaceBridge events subscribed to in awake, so the bridge has to exist by then.
 */
#include "race/popup_manager.h"

#include <algorithm>

#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/store/store_system.h"
#include "platform/tween/tween.h"
#include "platform/ui/gui.h"
#include "presentation/camera_tap.h"
#include "race/multi_setup.h"
#include "race/race_bridge.h"
#include "race/race_record.h"
#include "race/race_text.h"
#include "race/realtime_multiplayer.h"
#include "race/tarn_multi_manager.h"
#include "runner/leveltarget.h"

namespace lr {

namespace {

/// Each beat fades in over half a second, a second apart, and out over a fifth.
constexpr float kBeatFadeIn = 0.5f;
// Fade-in and fade-out together take 0.7 s. Past 1 s, a beat's fade-out would run into the next
// beat's fade-in on the same object.
constexpr float kBeatFadeOut = 0.2f;
// kBeatTexts in drawCountdown needs this many entries, as its index is clamped to kBeats - 1.
constexpr int kBeats = 4;
constexpr float kTapReach = 100;
constexpr float kPanelWidth = 440;
constexpr float kLine = 34;

bool shown(const Ref<GameObject>& o) {
    return o && o->activeSelf();
}

GuiStyle titleStyle(int size) {
    GuiStyle s = GuiStyle::label();
    s.fontSize = size;
    s.alignment = TextAnchor::MiddleCenter;
    return s;
}

}  // namespace

// The tweens name their callbacks as strings, so these keys must match the onComplete texts in
// startCountdown and ShakeComplete to the letter.
const HandlerTableBase* PopupManager::handlers() const {
    static const HandlerTable<PopupManager> table({
        {"ShakeComplete", &PopupManager::ShakeComplete},
        {"ShakeCompleteOne", &PopupManager::ShakeCompleteOne},
    });
    return &table;
}

void PopupManager::awake() {
    mee = this;
    // The pop-ups hang under this object, so they go wherever it goes: through every load.
    if (!gameObject().transform().parent()) engine().dontDestroyOnLoad(gameObject());
    hideBusy();
    if (RaceBridge* bridge = RaceBridge::current()) {
        bridge->events().connectionFailed.add([this] { onConnectionFailed(true); });
        bridge->events().peerLeft.add([this](const std::string& id) { onPeerLeft(id); });
    }
}

void PopupManager::onDestroy() {
    // An older instance destroyed after a newer one awoke must leave the newer one registered.
    if (mee == this) mee = nullptr;
}

void PopupManager::hideBusy() {
    if (mee) mee->busyWheel = false;
    busyWheel = false;
}

void PopupManager::showPopup(const Ref<GameObject>& popup, bool on) {
    if (popup) popup->setActive(on);
}

bool PopupManager::anyPopupShown() const {
    // The countdown, the backdrop and the waiting pop-up's close button are left out, so a running
    // countdown alone gives false.
    for (const Ref<GameObject>* p :
         {&joiningRoom, &synicingplayerPop, &connectionFailPop, &loadingscreen, &waitingPop}) {
        if (shown(*p)) return true;
    }
    return false;
}

void PopupManager::showLoading() {
    showPopup(loadingscreen, true);
    showPopup(blurBoard, true);
    showBusy();
}

// --- The countdown ---------------------------------------------------------------------

void PopupManager::startCountdown() {
    beatsShown = 0;
    beatsCompleted = 0;
    // Without timerPop no fade is queued, so ShakeCompleteOne is not reached and the riders are
    // not released from here.
    if (!timerPop) return;
    showPopup(timerPop, true);
    // Starts invisible, since the first fade runs towards 1 and would have nothing to do from the
    // default of 1.
    if (auto* a = timerPop->getComponent<PopupAlpha>()) a->setAlpha(0);
    for (int beat = 0; beat < kBeats; ++beat) {
        // All four fades are queued at once and differ only in delay: they start at 0, 1, 2 and 3
        // s and end half a second later, each calling ShakeComplete on this object.
        Tween::fadeTo(*timerPop, {.alpha = 1,
                                  .time = kBeatFadeIn,
                                  .delay = static_cast<float>(beat),
                                  .ease = "easeincubic",
                                  .onComplete = "ShakeComplete",
                                  .onCompleteTarget = &gameObject()});
    }
}

void PopupManager::ShakeComplete() {
    if (!timerPop) return;
    Tween::fadeTo(*timerPop, {.alpha = 0,
                              .time = kBeatFadeOut,
                              .onComplete = "ShakeCompleteOne",
                              .onCompleteTarget = &gameObject()});
}

// Ends a beat. The count goes up while the text is faded out, so the change from "3" to "2" is not
// seen. The fourth call, about 3.7 s after startCountdown, hides the timer and frees the riders.
void PopupManager::ShakeCompleteOne() {
    // Stops at 3, one for each number; the "GO!" beat raises only beatsCompleted, to 4.
    if (beatsShown < 3) {
        log().write("numb : " + std::to_string(beatsShown));
        ++beatsShown;
    }
    ++beatsCompleted;
    log().write("tarntm 123 is done...?" + std::to_string(beatsCompleted));
    if (beatsCompleted != kBeats) return;
    log().write("tarntm 123 is done.." + std::to_string(beatsCompleted));
    showPopup(timerPop, false);
    TarnMultiManager* manager = TarnMultiManager::mee;
    if (!manager) return;
    for (auto& [id, rider] : manager->allPlayersDict) {
        if (rider) rider->Isstop = false;
    }
    manager->onRidersReleased();
}

// --- Failures --------------------------------------------------------------------------

void PopupManager::onConnectionFailed(bool failed) {
    // Nothing below runs on the ranking page, so the results stay up.
    if (!failed || MatchState::MyGameState == GameState::InRankingPage) return;
    // Taken before the match is reset. Coins and the record below count only if the failure struck
    // in Playing or Finished, not while joining or waiting.
    const bool inRace = MatchState::MyGameState == GameState::Playing ||
                        MatchState::MyGameState == GameState::Finished;
    hideBusy();
    showPopup(connectionFailPop, true);
    showPopup(blurBoard, true);
    for (const Ref<GameObject>* p :
         {&timerPop, &waitingPop, &waitingPopClose, &joiningRoom, &loadingscreen}) {
        showPopup(*p, false);
    }
    // The race is over here: every rider stops, so no coin is taken after the count below.
    if (TarnMultiManager* manager = TarnMultiManager::mee) {
        for (auto& [id, rider] : manager->allPlayersDict) {
            if (rider) rider->Isstop = true;
        }
    }
    // The coins taken in the race are the player's whatever became of the race.
    if (inRace && Leveltarget::Mee) {
        const int coins = Leveltarget::Mee->closeCoins();
        if (StoreSystem* stores = engine().system<StoreSystem>())
            stores->store().addInt(SavedKeys::CoinsKey, coins);
    }
    if (inRace) {
        // Has to come before resetMatch, which ends the match these figures describe.
        RaceRecord& record = RaceRecord::last();
        record.connectionLost = true;
        if (TarnMultiManager::mee) TarnMultiManager::mee->noteNetworkFigures(record);
    }
    // closeWaiting takes the same two steps but leaves the room first; here the bridge has already
    // dropped its room before raising connectionFailed.
    MultiSetup::openAsLobby = true;
    if (TarnMultiManager::mee) TarnMultiManager::mee->resetMatch();
    showPopup(synicingplayerPop, false);
}

void PopupManager::onPeerLeft(const std::string& name) {
    log().write("tarntm somebody  left==" + RaceText::forLog(name));
}

// --- Drawing ---------------------------------------------------------------------------

void PopupManager::update() {
    // Turned here, once a frame: the interface pass runs more than once a frame.
    if (busyWheel) wheelAngle += kWheelSpeed * time().deltaTime;
    // A tap on the object named "waitingClose" only stops the wheel; the Close button in
    // drawPopups is what leaves the room.
    if (CameraTap::pressedName(engine(), kTapReach) == "waitingClose") hideBusy();
}

// On a 1200 by 600 screen x is 600 - 100 = 500, y is 200, the side 240 and the pivot (620, 320).
// Side and pivot offset both come from the width, which keeps the wheel square and the pivot at
// its middle.
void PopupManager::placeWheel(int width, int height) {
    const int x = width / 2 - width / 12;
    const int y = height / 3;
    const int side = width / 5;
    wheelRect_ = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(side),
                  static_cast<float>(side)};
    // The wheel turns about its own middle. (Counted from the top, as the interface counts.)
    pivotX_ = static_cast<float>(x + width / 10);
    pivotY_ = static_cast<float>(y + width / 10);
}

void PopupManager::onGui() {
    // Placed first, as drawWheel reads the rectangle and pivot. The wheel is drawn last to lie
    // over the loading screen, and busyWheel alone does not show it.
    placeWheel(Gui::screenWidth(), Gui::screenHeight());
    drawPopups();
    drawCountdown();
    if (busyWheel && shown(loadingscreen)) drawWheel();
}

void PopupManager::drawPopups() {
    const float w = static_cast<float>(Gui::screenWidth());
    const float h = static_cast<float>(Gui::screenHeight());
    if (shown(blurBoard)) {
        GuiStyle dim = GuiStyle::label();
        dim.normal.fill = {0.05f, 0.06f, 0.12f, 0.6f};
        Gui::label({0, 0, w, h}, "", dim);
    }
    if (shown(loadingscreen)) Gui::label({0, h * 0.72f, w, kLine}, "Loading...", titleStyle(28));
    const float x = (w - kPanelWidth) / 2;
    const float y = h * 0.3f;
    // The box is (lines + 1) * 34 high: 3 lines give 136, which holds a button at 2.6 lines (88.4
    // to 122.4). The panels share one place, so of two shown together the later is drawn over the
    // earlier.
    const auto panel = [&](const char* title, const std::string& note, int lines) {
        Gui::label({x, y, kPanelWidth, kLine * static_cast<float>(lines + 1)}, "",
                   GuiStyle::button());
        Gui::label({x, y + 8, kPanelWidth, kLine}, title, titleStyle(24));
        if (!note.empty()) Gui::label({x, y + 8 + kLine, kPanelWidth, kLine}, note, titleStyle(18));
    };
    if (shown(joiningRoom)) panel("Joining the race...", "", 2);
    if (shown(synicingplayerPop)) panel("Getting the riders ready...", "", 2);
    if (shown(waitingPop)) {
        panel("Waiting for riders...", waitingNote, 3);
        if (shown(waitingPopClose) &&
            Gui::button({x + kPanelWidth / 2 - 60, y + kLine * 2.6f, 120, kLine}, "Close")) {
            closeWaiting();
        }
    }
    if (shown(connectionFailPop)) {
        panel("Connection lost", "The race could not go on.", 3);
        if (Gui::button({x + kPanelWidth / 2 - 60, y + kLine * 2.6f, 120, kLine}, "OK")) {
            showPopup(connectionFailPop, false);
            showPopup(blurBoard, false);
        }
    }
}

void PopupManager::closeWaiting() {
    hideBusy();
    for (const Ref<GameObject>* p : {&waitingPop, &waitingPopClose, &blurBoard, &loadingscreen})
        showPopup(*p, false);
    // If the bridge was still waiting for riders, this ends the wait; its
    // waitingRoomCompleted(false) comes in the next frame, after the reset below.
    RealtimeMultiplayer::leaveRoom();
    MultiSetup::openAsLobby = true;
    if (TarnMultiManager::mee) TarnMultiManager::mee->resetMatch();
    hideBusy();
}

void PopupManager::drawCountdown() {
    if (!shown(timerPop)) return;
    const auto* a = timerPop->getComponent<PopupAlpha>();
    const float alpha = a ? a->alpha() : 1.0f;
    static constexpr const char* kBeatTexts[] = {"3", "2", "1", "GO!"};
    // After two beats the index is 2 and the text "1". The count reaches 4 when the last beat
    // ends, and the clamp keeps that from reading past the array.
    const char* text = kBeatTexts[std::clamp(beatsCompleted, 0, kBeats - 1)];
    GuiStyle big = titleStyle(120);
    big.setTextColor({1.0f, 0.85f, 0.2f, alpha});
    const float w = static_cast<float>(Gui::screenWidth());
    const float h = static_cast<float>(Gui::screenHeight());
    Gui::label({0, h * 0.25f, w, 160}, text, big);
}

void PopupManager::drawWheel() {
    // The rotation holds for whatever is drawn until resetMatrix, so both branches must reach that
    // call.
    Gui::rotateAroundPivot(wheelAngle, pivotX_, pivotY_);
    if (wheelTexture) {
        Gui::drawTexture(wheelRect_, wheelTexture.get());
    } else {
        GuiStyle spoke = GuiStyle::label();
        spoke.normal.fill = {1, 1, 1, 0.8f};
        const GuiRect& r = wheelRect_;
        Gui::label({r.x + r.width * 0.45f, r.y, r.width * 0.1f, r.height * 0.35f}, "", spoke);
    }
    Gui::resetMatrix();
}

}  // namespace lr
