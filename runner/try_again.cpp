#include "runner/try_again.h"

#include <algorithm>
#include <cmath>

#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/core/saturating.h"
#include "platform/input/input.h"
#include "platform/store/store_system.h"
#include "platform/ui/gui.h"

namespace lr {

void TryAgain::onEnable() {
    showedtimes += 1;
    KeyValueStore& store = progressStore(engine());
    const int coins = editorRun ? editorRun->runCoins() : 0;
    totalCoins = saturatingAdd(store.getInt(SavedKeys::CoinsKey, 0), coins);
    // A page opened while the rider still rides would bank the same coins again later.
    if (editorRun && editorRun->runStopped()) {
        store.setInt(SavedKeys::CoinsKey, totalCoins);
        previousBest = store.getInt(SavedKeys::BestDistanceKey, 0);
        thisDistance = static_cast<int>(editorRun->distanceTravelled());
        bestDistance = std::max(previousBest, thisDistance);
    }
    // Each text is led by one blank, as the page has always shown them.
    distanceText_ = " " + std::to_string(std::abs(thisDistance));
    coinsText_ = " " + std::to_string(coins);
    totalText_ = " " + std::to_string(totalCoins);
    labelStyle.setTextColor({1, 1, 1, 1});
}

void TryAgain::update() {
    const Input* input = engine().system<Input>();
    if (!input) return;
    for (const Touch& t : input->touches()) {
        if (t.phase == TouchPhase::Began) engine().setTimeScale(1);
    }
}

void TryAgain::onGui() {
    const float w = static_cast<float>(Gui::screenWidth());
    const float h = static_cast<float>(Gui::screenHeight());
    if (w <= 0 || h <= 0) return;
    labelStyle.fontSize = static_cast<int>(w / 15);
    const float boxW = w / 2.5f, boxH = w / 10;
    Gui::label({w / 2 - w / 4.5f, h / 2.65f, boxW, boxH}, distanceText_, labelStyle);
    Gui::label({w / 2 - w / 4.5f, h / 2.45f, boxW, boxH}, coinsText_, labelStyle);
    Gui::label({w / 2 - w / 5, h / 2, boxW, boxH}, totalText_, labelStyle);
}

}  // namespace lr
