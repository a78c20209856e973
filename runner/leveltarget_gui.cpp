/*
 * Paints the run's display in immediate mode: onGui redraws the counters, power bars, flashes and
 * panels in a fixed order on every pass, so what is drawn later covers what came before. Sizes are
 * in units of a 720th of the screen's shorter side. Panels are not animated here: shown turns the
 * scale a scene object's tween has reached into a factor, and around applies it to the rectangles.
 * Buttons go through panelButton, and a press calls the method that changes the run. The draw
 * helpers overwrite parts of three shared styles, so buildStyles has to run before the first pass.
 */
#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/ui/gui.h"
#include "runner/hud_icon.h"
#include "runner/leveltarget.h"

namespace lr {
namespace {

constexpr glm::vec4 kGold{1.0f, 0.84f, 0.22f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kInk{0.10f, 0.12f, 0.20f, 1};
constexpr glm::vec4 kShade{0, 0, 0, 0.55f};
constexpr glm::vec4 kPanel{0.12f, 0.16f, 0.32f, 0.98f};
constexpr glm::vec4 kShadow{0, 0, 0, 0.6f};
constexpr glm::vec4 kGo{0.20f, 0.70f, 0.32f, 1};
constexpr glm::vec4 kStop{0.55f, 0.57f, 0.62f, 1};
constexpr glm::vec4 kTrack{0, 0, 0, 0.45f};
constexpr glm::vec4 kUnearned{0.35f, 0.37f, 0.45f, 0.7f};

/// Screen pixels a bar's raise of 1 stands for, per unit.
constexpr float kRaisePixels = 480.0f;

/// How far a scene object's tween has brought it in, against the scale it is drawn full at;
/// 0 while it is hidden.
float shown(const Ref<GameObject>& o, float fullScale) {
    if (!o || !o->activeInHierarchy()) return 0;
    // An elastic ease can carry the result past 1, which callers let through; only negative scales
    // are cut off. With the save-me panel's full scale of 0.1, a tween that has reached 0.05 gives
    // 0.5.
    return std::max(o->transform().localScale().x / fullScale, 0.0f);
}

/// A rectangle placed from a centre, `dx`, `dy` away from it, grown by `f` about the centre.
GuiRect around(float cx, float cy, float f, float dx, float dy, float w, float h) {
    // The offset shrinks with the size, so a panel's parts close in on its centre together. With
    // cx 640, dx 100, w 200 and f 0.5 the rectangle starts at 640 and is 100 wide, centred on 690,
    // half the offset away.
    return {cx + (dx - w * 0.5f) * f, cy + (dy - h * 0.5f) * f, w * f, h * f};
}

// Null both for an empty reference and for an object without a HudIcon; drawBars then falls back
// to white, while drawEffects skips the flash.
const HudIcon* look(const Ref<GameObject>& o) {
    return o ? o->getComponent<HudIcon>() : nullptr;
}

}  // namespace

void Leveltarget::buildStyles() {
    textStyle_ = GuiStyle::label();
    fillStyle_ = GuiStyle::label();
    buttonStyle_ = GuiStyle::button();
    buttonStyle_.alignment = TextAnchor::MiddleCenter;
}

void Leveltarget::text(const GuiRect& rect, std::string_view s, float size, const glm::vec4& colour,
                       TextAnchor anchor) {
    // A size below 1 would become font size 0 in the cast; this happens in the first moments of a
    // panel's growth, when its factor is still close to 0.
    if (!rect.hasArea() || size < 1) return;
    textStyle_.fontSize = static_cast<int>(size);
    textStyle_.alignment = anchor;
    textStyle_.setTextColor(colour);
    Gui::label(rect, s, textStyle_);
}

// Over the moving street a plain colour can vanish against a bright wall: a dark copy
// just below and right keeps the counters and flashes readable.
void Leveltarget::shadowedText(const GuiRect& rect, std::string_view s, float size,
                               const glm::vec4& colour, TextAnchor anchor) {
    // At least one whole pixel, so small text keeps a visible shadow; a 46 pixel counter gets 2.3.
    const float offset = std::max(size * 0.05f, 1.0f);
    text({rect.x + offset, rect.y + offset, rect.width, rect.height}, s, size, kShadow, anchor);
    text(rect, s, size, colour, anchor);
}

void Leveltarget::fill(const GuiRect& rect, const glm::vec4& colour) {
    if (!rect.hasArea()) return;
    fillStyle_.normal.fill = colour;
    // An empty label paints nothing but its background, which serves as a plain coloured
    // rectangle.
    Gui::label(rect, {}, fillStyle_);
}

bool Leveltarget::panelButton(const GuiRect& rect, const char* caption, float f, float unit) {
    if (f < 0.05f || !rect.hasArea()) return false;
    // The caption grows with the button but stops at 1.2 times its size, so an overshooting ease
    // does not blow the letters up.
    buttonStyle_.fontSize = static_cast<int>(34 * unit * std::min(f, 1.2f));
    const std::string_view name(caption);
    // Compared as string_view, so the characters decide and not the pointers. Buttons that carry
    // the run on or start a new one are green, the others grey.
    const bool go = name == kContinueButton || name == kReplayButton || name == kResumeButton;
    const glm::vec4 base = go ? kGo : kStop;
    buttonStyle_.normal.fill = base;
    // Hover adds a tenth to each colour channel, capped at 1, and a press takes a quarter away;
    // both leave alpha as it is.
    buttonStyle_.hover.fill = glm::min(base + glm::vec4(0.1f, 0.1f, 0.1f, 0), glm::vec4(1));
    buttonStyle_.active.fill = base * glm::vec4(0.75f, 0.75f, 0.75f, 1);
    buttonStyle_.setTextColor(kWhite);
    // A button still popping in is not yet pressable: a tap meant for the game behind it
    // must not land on it.
    return Gui::button(rect, caption, buttonStyle_) && f > 0.6f;
}

void Leveltarget::onGui() {
    const float w = static_cast<float>(Gui::screenWidth());
    const float h = static_cast<float>(Gui::screenHeight());
    if (w <= 0 || h <= 0) return;
    // Sized by the shorter side, so a phone held upright reads as well as a wide screen.
    const float unit = std::min(w, h) / 720.0f;
    // The order is the stacking: the panels come after the counters and flashes, and the pause
    // panel lies on top. A press that turns down the offer activates the result page before
    // drawResults runs, so its backdrop appears in the same pass while its pieces are still at
    // scale 0.
    drawCounters(unit);
    drawBars(unit);
    drawEffects(unit);
    drawPauseButton(unit);
    drawSaveMe(unit);
    drawResults(unit);
    drawPausePanel(unit);
}

void Leveltarget::drawCounters(float unit) {
    const float w = static_cast<float>(Gui::screenWidth());
    fill({20 * unit, 22 * unit, 40 * unit, 40 * unit}, kGold);
    // The coin flash pops over the coin by the counter; its tween gives it a tenth at most.
    const float pop = shown(Coineffect, 0.1f);
    if (pop > 0.02f) {
        // Centred on 40, 42, the middle of the gold square above; at full pop it is 64 units wide
        // against the square's 40.
        fill(around(40 * unit, 42 * unit, pop, 0, 0, 64 * unit, 64 * unit), {1, 0.95f, 0.6f, 0.8f});
    }
    shadowedText({72 * unit, 12 * unit, 260 * unit, 60 * unit}, coinsText_, 46 * unit, kGold,
                 TextAnchor::MiddleLeft);
    shadowedText({w - 340 * unit, 12 * unit, 320 * unit, 60 * unit}, distanceText_, 46 * unit,
                 kWhite, TextAnchor::MiddleRight);
}

void Leveltarget::drawBars(float unit) {
    const double now = time().time;
    const float x = 20 * unit;
    const float baseY = 250 * unit;
    for (const PowerBar& bar : progressBarArray) {
        // A raise of 0.1 lifts a bar by 48 units: the first sits at 250, the second at 202, the
        // third at 154, which leaves 8 units between the 40 unit icons.
        const float y = baseY - bar.raise * kRaisePixels * unit;
        const HudIcon* icon = look(bar.icon);
        const glm::vec4 colour = icon ? icon->colour : kWhite;
        fill({x, y, 40 * unit, 40 * unit}, colour);
        if (icon) text({x, y, 40 * unit, 40 * unit}, icon->caption, 22 * unit, kInk);
        const GuiRect track{x + 50 * unit, y + 11 * unit, 220 * unit, 18 * unit};
        fill(track, kTrack);
        // The left edge stays put and the width follows the share of time left, so the bar empties
        // towards its icon.
        fill({track.x, track.y, track.width * bar.fill(now), track.height}, colour);
    }
}

void Leveltarget::drawEffects(float unit) {
    // A flash runs on game time: over a frozen game it would hang on the panels.
    if (engine().timeScale() == 0) return;
    const float w = static_cast<float>(Gui::screenWidth());
    const float h = static_cast<float>(Gui::screenHeight());
    // Below the stacked bars on a tall screen, clear of them on a wide one.
    float y = std::max(h * 0.25f, 310 * unit);
    for (const Ref<GameObject>* e : {&Charactereffect, &Magneteffect, &Doubleeffect, &Rocketeffect,
                                     &Keyeffect, &Shieldeffect, &Liveeffect, &endEffect}) {
        if (!*e || !(*e)->activeInHierarchy()) continue;
        const HudIcon* icon = look(*e);
        // A flash without an icon takes no line, so the next one moves up into its place.
        if (!icon) continue;
        shadowedText({0, y, w, 80 * unit}, icon->caption, 60 * unit, icon->colour);
        y += 80 * unit;
    }
}

void Leveltarget::drawPauseButton(float unit) {
    const float f = shown(Pausebutton, 1.0f);
    if (f < 0.05f) return;
    const float w = static_cast<float>(Gui::screenWidth());
    const GuiRect r = around(w * 0.5f, 44 * unit, f, 0, 0, 72 * unit, 64 * unit);
    // A press on a frozen game is ignored. Resume sets the time scale to 1 whatever it was before,
    // so a pause opened over the save-me offer would set the crashed run moving again.
    if (panelButton(r, kPauseButton, f, unit) && engine().timeScale() != 0) {
        Pauseit();
        if (Pauseobj) Pauseobj->setActive(true);
    }
}

void Leveltarget::drawPausePanel(float unit) {
    if (!Pauseobj || !Pauseobj->activeInHierarchy()) return;
    const float w = static_cast<float>(Gui::screenWidth());
    const float h = static_cast<float>(Gui::screenHeight());
    fill({0, 0, w, h}, kShade);
    const float cx = w * 0.5f, cy = h * 0.5f;
    fill(around(cx, cy, 1, 0, 0, 460 * unit, 340 * unit), kPanel);
    text(around(cx, cy, 1, 0, -100 * unit, 440 * unit, 80 * unit), "PAUSED", 60 * unit, kWhite);
    // Unlike the other panels this one is not scaled by a tween, so its buttons get a factor of 1
    // and can be pressed from the first pass.
    if (panelButton(around(cx, cy, 1, 0, 10 * unit, 300 * unit, 76 * unit), kResumeButton, 1, unit))
        Resume();
    if (panelButton(around(cx, cy, 1, 0, 105 * unit, 300 * unit, 76 * unit), kHomeButton, 1, unit))
        GoHome();
}

void Leveltarget::drawSaveMe(float unit) {
    const float w = static_cast<float>(Gui::screenWidth());
    const float h = static_cast<float>(Gui::screenHeight());
    // The backdrop is tested apart from the panel because CloseSaveMe hides it after 0.15 s, while
    // the panel takes 0.5 s to shrink.
    if (Bgsprite && Bgsprite->activeInHierarchy()) fill({0, 0, w, h}, kShade);
    // The 0.1 has to match the scale OfferSaveMe tweens the panel to, or the offer would settle at
    // the wrong size.
    const float f = shown(Savemeobj, 0.1f);
    if (f < 0.02f) return;
    const float cx = w * 0.5f, cy = h * 0.5f;
    const float pw = std::min(w * 0.9f, 600 * unit);
    fill(around(cx, cy, f, 0, 0, pw, 480 * unit), kPanel);
    text(around(cx, cy, f, 0, -180 * unit, pw, 70 * unit), "SAVE ME!", 58 * f * unit, kGold);
    text(around(cx, cy, f, 0, -50 * unit, 200 * unit, 150 * unit), timeText_, 130 * f * unit,
         kWhite);
    text(around(cx, cy, f, 0, 60 * unit, pw, 50 * unit), livesLine_, 36 * f * unit, kWhite);
    const float bw = pw * 0.42f;
    // While the closing panel is still above 0.6 a button can report a second press; AcceptSaveMe
    // and DeclineSaveMe ignore it because Issavemeopen is already false.
    if (panelButton(around(cx, cy, f, -pw * 0.23f, 165 * unit, bw, 84 * unit), kContinueButton, f,
                    unit))
        AcceptSaveMe();
    if (panelButton(around(cx, cy, f, pw * 0.23f, 165 * unit, bw, 84 * unit), kNoThanksButton, f,
                    unit))
        DeclineSaveMe();
}

void Leveltarget::drawResults(float unit) {
    if (!resultsShown()) return;
    const float w = static_cast<float>(Gui::screenWidth());
    const float h = static_cast<float>(Gui::screenHeight());
    if (Bgsprite1 && Bgsprite1->activeInHierarchy()) fill({0, 0, w, h}, kShade);
    const float cx = w * 0.5f, cy = h * 0.5f;
    const float pw = std::min(w * 0.92f, 640 * unit);
    const float ph = std::min(h * 0.9f, 620 * unit);

    // The full scales passed to shown in this method mirror the targets in kPagePieces: 0.9 for
    // most pieces, 0.8 for the coin patch, 1 for the stars and 0.75 for Replay. Changing one side
    // alone makes that piece settle too large or too small.
    const float rays = shown(Rays, 0.9f);
    fill(around(cx, cy, rays, 0, 0, pw + 60 * unit, ph + 60 * unit), {1, 0.8f, 0.3f, 0.25f});
    const float board = shown(Board, 0.9f);
    fill(around(cx, cy, board, 0, 0, pw, ph), kPanel);
    text(around(cx, cy, board, 0, -ph * 0.5f + 60 * unit, pw, 60 * unit), "RESULTS",
         52 * board * unit, kWhite);

    const float top = -ph * 0.5f + 140 * unit;
    int place = 0;
    for (const auto& [star, dx] :
         {std::pair{&Star1, -90.0f}, std::pair{&Star2, 0.0f}, std::pair{&Star3, 90.0f}}) {
        const float f = shown(*star, 1.0f);
        const GuiRect r = around(cx, cy + top, f, dx * unit, 0, 48 * unit, 48 * unit);
        // The place is counted before the skip below. Star3 pops in ahead of Star2, so counting
        // visible stars only would turn it gold for a moment in a run that earned two.
        const bool earned = place++ < starsEarned_;
        if (!r.hasArea()) continue;
        // The turn makes the square a diamond about its own centre; without the reset everything
        // drawn afterwards would be tilted too.
        Gui::rotateAroundPivot(45, r.centerX(), r.centerY());
        fill(r, earned ? kGold : kUnearned);
        Gui::resetMatrix();
    }
    const float rowW = pw * 0.8f;
    const float coinsPatch = shown(Coinspatch, 0.8f);
    fill(around(cx, cy, coinsPatch, 0, top + 160 * unit, rowW, 60 * unit), {1, 0.84f, 0.22f, 0.3f});
    const auto row = [&](const Ref<GameObject>& o, float dy, const char* caption,
                         const std::string& value, const glm::vec4& colour) {
        const float f = shown(o, 0.9f);
        if (f < 0.02f) return;
        const GuiRect r = around(cx, cy, f, 0, top + dy, rowW, 60 * unit);
        text(r, caption, 38 * f * unit, kWhite, TextAnchor::MiddleLeft);
        text(r, value, 44 * f * unit, colour, TextAnchor::MiddleRight);
    };
    row(Distance, 90 * unit, "Distance", resultDistance_, kWhite);
    row(Collectedcoins, 160 * unit, "Coins", resultCoins_, kGold);
    // The score follows the board's own tween, so it is there as soon as the board is, while the
    // other three rows arrive later on their own.
    row(Board, 230 * unit, "Score", scoreText_, kWhite);
    row(Bestscore, 300 * unit, "Best score", bestText_, kGold);

    const float buttonsY = ph * 0.5f - 80 * unit;
    const float home = shown(Home, 0.9f);
    if (panelButton(around(cx, cy, home, -pw * 0.24f, buttonsY, pw * 0.42f, 90 * unit), kHomeButton,
                    home, unit))
        GoHome();
    const float replay = shown(Replay, 0.75f);
    if (panelButton(around(cx, cy, replay, pw * 0.24f, buttonsY, pw * 0.42f, 90 * unit),
                    kReplayButton, replay, unit))
        ReplayRun();
}

}  // namespace lr
