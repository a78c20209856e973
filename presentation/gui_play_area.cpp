/*
 * Runs the screen shown during play: coin count, pause button and the timed offer to continue,
 * drawn afresh by each onGui() call. The rider is reached only through callbacks, each tested
 * before it is called, so an unset one is skipped. Pausing works through the engine's time scale:
 * pause() sets it to 0, while start() and pressContinue() set it to 1. The key count lives in the
 * progress store, and totalLifes is a copy refreshed whenever the offer is drawn.
 */
#include "presentation/gui_play_area.h"

#include <cmath>
#include <string>

#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/store/store_system.h"
#include "platform/ui/gui.h"
#include "presentation/level_pause_screen.h"

namespace lr {

namespace {
// Layers 9 (obstacles) and 11 (coins) never meet: coins lying in a block stay where they are.
constexpr int kObstacleLayer = 9;
constexpr int kCoinLayer = 11;
}  // namespace

void Gui_PlayArea::start() {
    // The time scale belongs to the engine, not to this object, so a 0 left by an earlier pause is
    // undone here.
    engine().setTimeScale(1);
    setupObject = engine().find("Setup");
    pauseScreenObject = engine().find("pauseScreen");
    if (tryAgainPage) tryAgainPage->setActive(false);
    if (pauseScreenObject) pauseScreenObject->setActive(false);
    if (setupObject) setupObject->setActive(true);
    Coins = 0;
    gui = this;
    KeyValueStore& store = progressStore(engine());
    // Only missing entries are written, so saved coins and keys are kept.
    if (!store.hasKey(SavedKeys::CoinsKey)) store.setInt(SavedKeys::CoinsKey, 0);
    if (!store.hasKey(SavedKeys::KeysKey))
        store.setInt(SavedKeys::KeysKey, SavedKeys::kKeysWhenMissing);
    timerStyle.setTextColor({1, 1, 1, 1});
    if (PhysicsWorld* w = engine().system<PhysicsWorld>())
        w->ignoreLayerCollision(kObstacleLayer, kCoinLayer, true);
}

void Gui_PlayArea::onDestroy() {
    if (gui == this) gui = nullptr;
}

void Gui_PlayArea::onApplicationPause(bool paused) {
    gamePause = paused;
}

void Gui_PlayArea::update() {
    const Input* input = engine().system<Input>();
    // No `exists` callback counts as no rider, while no `crashed` callback counts as not crashed.
    if (!input || !rider.exists || !rider.exists() || (rider.crashed && rider.crashed())) return;
    // One press either resumes or pauses, never both in a frame. With the pause screen hidden, a
    // time scale of 0 blocks pausing, and a removed controller pauses just as the button does.
    if (pauseScreenObject && pauseScreenObject->activeSelf()) {
        auto* screen = pauseScreenObject->getComponent<LevelPauseScreen>();
        if (screen && input->pausePressed()) screen->Resume();
    } else if (engine().timeScale() != 0 && (input->pausePressed() || input->controllerRemoved())) {
        pause();
    }
}

void Gui_PlayArea::pause() {
    engine().setTimeScale(0);
    if (pauseScreenObject) pauseScreenObject->setActive(true);
    gamePause = true;
}

void Gui_PlayArea::onGui() {
    const float w = static_cast<float>(Gui::screenWidth());
    const float h = static_cast<float>(Gui::screenHeight());
    const int width = Gui::screenWidth();
    timerStyle.fontSize = keysTxtStyle.fontSize = width / 22;
    // The layout is derived from the screen size, so an empty screen draws nothing.
    if (!rider.exists || !rider.exists() || w <= 0 || h <= 0) return;
    drawCoins(w, h);
    if (rider.offersContinue && rider.offersContinue()) drawOffer(w, h);
    if (!rider.crashed || !rider.crashed()) drawPauseButton(w, h);
}

void Gui_PlayArea::drawCoins(float w, float /*h*/) {
    coinsStyle.fontSize = Gui::screenWidth() / 22;
    coinsStyle.setTextColor({1.0f, 0.84f, 0.2f, 1});
    Gui::label({w / 40, w / 40, w / 3, w / 15}, "COINS " + std::to_string(Coins), coinsStyle);
}

void Gui_PlayArea::drawOffer(float w, float h) {
    const int width = Gui::screenWidth();
    // Time adds up only in calls that draw the offer.
    offerTime += time().deltaTime;
    // At 3.7 s this gives 3, so three seconds are off the count. It returns to 0 at 60 s, which is
    // why offerExpired, and not the count, keeps a spent offer closed.
    const int seconds = static_cast<int>(std::fmod(offerTime, 60.0f));
    const int remaining = kOfferSeconds - seconds;
    if (remaining <= 0 && !offerExpired) {
        // Set on the first pass at zero, so the give-up callback and the page switch do not repeat
        // on later draws.
        offerExpired = true;
        if (rider.gaveUp) rider.gaveUp();
        if (tryAgainPage) tryAgainPage->setActive(true);
        if (setupObject) setupObject->setActive(false);
    }
    if (!offerExpired) {
        const float side = w / 1.3f;
        if (Gui::button({static_cast<float>(width / 9), h / 4.2f, side, side}, kContinueCaption,
                        lifeStyle))
            pressContinue();
        // Integer division drops fractions: at 1080 wide the label starts at 540 - 216 = 324.
        Gui::label({static_cast<float>(width / 2 - width / 5), h / 2.65f, w / 2.5f,
                    static_cast<float>(width / 8)},
                   "KEYS " + std::to_string(totalLifes), keysTxtStyle);
        Gui::label({static_cast<float>(width / 2 - width / 10), h / 1.5f,
                    static_cast<float>(width / 6), static_cast<float>(width / 6)},
                   std::to_string(remaining), timerStyle);
    }
    // Read after the drawing, so a change in the store shows from the next draw on.
    totalLifes = progressStore(engine()).getInt(SavedKeys::KeysKey, SavedKeys::kKeysWhenMissing);
}

// With no keys left the press only lets the game run again; the offer runs out.
void Gui_PlayArea::pressContinue() {
    engine().setTimeScale(1);
    if (totalLifes <= 0) return;
    totalLifes -= 1;
    KeyValueStore& store = progressStore(engine());
    // Subtracts from the stored count, not from totalLifes, so keys gained since the last draw are
    // not lost.
    store.setInt(SavedKeys::KeysKey,
                 store.getInt(SavedKeys::KeysKey, SavedKeys::kKeysWhenMissing) - 1);
    // The next offer counts down from the full time again.
    offerTime = 0;
    if (rider.continueRun) rider.continueRun();
}

void Gui_PlayArea::drawPauseButton(float w, float h) {
    const int width = Gui::screenWidth();
    // At 1080 wide the button is 135 by 108 pixels with its left edge near 470, so it sits about
    // the middle.
    const GuiRect r{w / 2.3f, static_cast<float>(Gui::screenHeight() / 32), w * 0.125f,
                    static_cast<float>(width / 10)};
    (void)h;
    if (Gui::button(r, kPauseCaption, pauseStyle)) pause();
}

}  // namespace lr
