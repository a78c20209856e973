/*
 * Draws a row of numbered star buttons for a level fetched from the server and sends the tapped
 * number through the level parser. A tap starts the parser's rating routine and raises a waiting
 * flag. Each later update looks that routine up by name and, once it has ended, turns the parser's
 * stored answer into the line shown above the stars.
 */
#include "levels/level_rating_panel.h"

#include <algorithm>

#include "levels/level_parser.h"
#include "platform/ui/gui.h"

namespace lr {

void LevelRatingPanel::onEnable() {
    said.clear();
    chosen = 0;
    waiting_ = false;
}

void LevelRatingPanel::rate(int stars) {
    LevelParser* parser = LevelParser::mee;
    if (!parser || !LevelParser::openedFromServer || stars < 1 || stars > kMaxStars) return;
    chosen = stars;
    waiting_ = true;
    said = "Sending...";
    parser->startRoutine("rateLevel", parser->rateLevel(LevelParser::currentLevelName, stars));
}

// rateLevel clears lastRating as it begins and fills it before it ends, so the answer is read only
// once the routine has stopped running. Any text but exactly "success" is shown as the reason.
void LevelRatingPanel::update() {
    LevelParser* parser = LevelParser::mee;
    if (!waiting_ || !parser || parser->isRoutineRunning("rateLevel")) return;
    waiting_ = false;
    said = parser->lastRating == "success"
               ? "Thanks for rating!"
               : "The rating did not get through: " + parser->lastRating;
}

void LevelRatingPanel::onGui() {
    if (!LevelParser::openedFromServer) return;
    const float w = static_cast<float>(Gui::screenWidth());
    const float h = static_cast<float>(Gui::screenHeight());
    const float u = std::max(0.5f, std::min(w, h) / 720.0f);
    const float size = 64 * u, gap = 10 * u;
    // Centres five stars and four gaps: with u = 1 they take 5 * 64 + 4 * 10 = 360 pixels, so on a
    // screen 720 wide the row starts at 180.
    const float left = (w - kMaxStars * size - (kMaxStars - 1) * gap) / 2;
    // Between the finish page's figures (three lines from 0.3 of the height) and its buttons
    // (from 0.72): a star over Home would take its taps.
    const float labelTop = h * 0.3f + 3 * 56 * u + 8 * u;
    const float top = labelTop + 36 * u;
    GuiStyle label = GuiStyle::label();
    label.fontSize = static_cast<int>(22 * u);
    label.alignment = TextAnchor::MiddleCenter;
    Gui::label({0, labelTop, w, 34 * u}, said.empty() ? "RATE THIS LEVEL" : said, label);
    for (int i = 1; i <= kMaxStars; ++i) {
        GuiStyle star = GuiStyle::button();
        star.fontSize = static_cast<int>(28 * u);
        if (i <= chosen) star.normal.fill = {1.0f, 0.75f, 0.1f, 0.95f};
        const GuiRect rect{left + static_cast<float>(i - 1) * (size + gap), top, size, size};
        if (Gui::button(rect, std::to_string(i), star)) rate(i);
    }
}

}  // namespace lr
