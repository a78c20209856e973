/*
 * Takes a snapshot of the run's figures when enabled, turns it into strings once, and draws those
 * strings in each interface pass above two buttons. Both buttons put the time scale back to 1,
 * then run the scene's callback or, if it is empty, start a fade.
 */
#include "presentation/level_end_panel.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/gui.h"
#include "presentation/auto_fade.h"

namespace lr {

namespace {
const glm::vec4 kGold{1.0f, 0.84f, 0.2f, 1};
}  // namespace

void LevelEndPanel::onEnable() {
    coins = readCoins ? readCoins() : 0;
    distance = readDistance ? readDistance() : 0;
    // Falls back to this run's distance, so the distance has to be read first.
    best = readBest ? readBest() : distance;
    coinsText_ = "COINS  " + std::to_string(coins);
    distanceText_ = "DISTANCE  " + std::to_string(distance);
    bestText_ = "BEST  " + std::to_string(best);
}

void LevelEndPanel::pressReplay() {
    // Comes before the callback, so a scale that the callback sets is kept.
    engine().setTimeScale(1);
    if (replay) {
        replay();
    } else {
        AutoFade::fadeToScene(engine(), engine().activeScene());
    }
}

void LevelEndPanel::onGui() {
    const float w = static_cast<float>(Gui::screenWidth());
    const float h = static_cast<float>(Gui::screenHeight());
    if (w <= 0 || h <= 0) return;
    // Sizes are given for a shorter side of 720 pixels: at 1920 x 1080 the unit is 1.5 and the
    // title font 90.
    const float unit = std::min(w, h) / 720.0f;
    titleStyle.fontSize = static_cast<int>(60 * unit);
    titleStyle.alignment = TextAnchor::MiddleCenter;
    titleStyle.setTextColor(kGold);
    textStyle.fontSize = static_cast<int>(38 * unit);
    textStyle.alignment = TextAnchor::MiddleCenter;
    buttonStyle.fontSize = static_cast<int>(34 * unit);
    Gui::label({0, h * 0.12f, w, 90 * unit}, title, titleStyle);
    if (figures) {
        const float line = 56 * unit;
        Gui::label({0, h * 0.3f, w, line}, coinsText_, textStyle);
        Gui::label({0, h * 0.3f + line, w, line}, distanceText_, textStyle);
        Gui::label({0, h * 0.3f + 2 * line, w, line}, bestText_, textStyle);
    }
    // The gap straddles the middle: at 1280 x 720 Home spans x 385 to 625 and Replay 655 to 895.
    const float bw = 240 * unit, bh = 76 * unit, gap = 30 * unit;
    const float y = h * 0.72f;
    if (Gui::button({w / 2 - gap / 2 - bw, y, bw, bh}, kHomeCaption, buttonStyle)) {
        engine().setTimeScale(1);
        home ? home() : AutoFade::fadeToScene(engine(), homeScene);
    }
    if (Gui::button({w / 2 + gap / 2, y, bw, bh}, kReplayCaption, buttonStyle)) pressReplay();
}

}  // namespace lr
