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
        bestDistance = recordBestDistance(store, thisDistance);
    }
    // Each text is led by one blank, as the page has always shown them.
    const auto text = [this](const char* caption, int n) {
        return std::string(" ") + (captions ? caption : "") + std::to_string(n);
    };
    distanceText_ = text("DISTANCE ", std::abs(thisDistance));
    coinsText_ = text("COINS ", coins);
    totalText_ = text("TOTAL ", totalCoins);
    bestText_ = text("BEST ", bestDistance);
    labelStyle.setTextColor({1, 1, 1, 1});
}

int TryAgain::recordBestDistance(KeyValueStore& store, int distance) {
    const int previous = store.getInt(SavedKeys::BestDistanceKey, 0);
    if (distance <= previous) return previous;
    store.setInt(SavedKeys::BestDistanceKey, distance);
    return distance;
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
    // The figures' rows start where the page has always put the distance, a row apart: on a
    // wide screen the old spacing (h/2.65, h/2.45) is smaller than the width-sized text and
    // the figures were drawn over one another.
    const float font = std::min(w / 15, h / kRowsPerHeight);
    labelStyle.fontSize = static_cast<int>(font);
    const float row = std::max(h / 2.45f - h / 2.65f, font * kRowSpacing);
    const float boxW = w / 2.5f, top = h / 2.65f, left = w / 2 - w / 4.5f;
    const std::string* rows[] = {&distanceText_, &coinsText_, &totalText_, &bestText_};
    float y = top;
    for (const std::string* text : rows) {
        Gui::label({left, y, boxW, row}, *text, labelStyle);
        y += row;
    }
}

}  // namespace lr
