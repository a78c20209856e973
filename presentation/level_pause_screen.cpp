/*
 * Draws the pause title and two buttons, sized by the shorter screen side. Resume works through
 * state shared with the play-area display: the time scale and its static pause flag.
 */
#include "presentation/level_pause_screen.h"

#include "platform/core/engine.h"
#include "platform/ui/gui.h"
#include "presentation/gui_play_area.h"

namespace lr {

void LevelPauseScreen::Resume() {
    engine().setTimeScale(1);
    Gui_PlayArea::gamePause = false;
    // Switches off the whole object, so it has to be made active again before the screen can draw.
    gameObject().setActive(false);
}

void LevelPauseScreen::onGui() {
    const float w = static_cast<float>(Gui::screenWidth());
    const float h = static_cast<float>(Gui::screenHeight());
    if (w <= 0 || h <= 0) return;
    const float unit = std::min(w, h) / 720.0f;
    titleStyle.fontSize = static_cast<int>(64 * unit);
    titleStyle.alignment = TextAnchor::MiddleCenter;
    buttonStyle.fontSize = static_cast<int>(36 * unit);
    Gui::label({0, h * 0.25f, w, 90 * unit}, "PAUSED", titleStyle);
    const float bw = 300 * unit, bh = 76 * unit;
    if (Gui::button({(w - bw) / 2, h * 0.45f, bw, bh}, kResumeCaption, buttonStyle)) Resume();
    if (Gui::button({(w - bw) / 2, h * 0.45f + 100 * unit, bw, bh}, kHomeCaption, buttonStyle)) {
        engine().setTimeScale(1);
        // The default loads the scene directly, with no fade.
        home ? home() : engine().loadScene(homeScene);
    }
}

}  // namespace lr
