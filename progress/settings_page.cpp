/*
 * Draws and edits the settings in immediate mode: onGui() lays out the rows, draws them and
 * handles their presses in one pass. The settings belong to DesktopSettings; the page takes a
 * copy, alters it and hands it back through change(). Rebinding spans two steps: drawKeyRows()
 * stores the action in waitingFor_, and update() then lets takeKey() use the next key pressed. The
 * claim on the keys is held while the page is open and dropped while it waits for a key.
 */
#include "progress/settings_page.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "platform/core/engine.h"
#include "platform/core/frame_pacer.h"
#include "platform/input/input.h"
#include "platform/input/key_names.h"
#include "platform/ui/gui.h"
#include "platform/ui/interface_system.h"
#include "progress/desktop_settings.h"
#include "services/analytics_singleton.h"

namespace lr {
namespace {

// Rows on the page, title, the analytics switch and the last row of buttons included: the
// layout divides the screen's height by this (and a little more for the note under them).
constexpr int kRows = 16;
// The page stays readable on a big screen: no wider than this many row heights.
constexpr float kWidestInRows = 14.0f;
// A stepper's "-" and "+" are this many row heights wide.
constexpr float kStepButtonWidth = 1.3f;

const glm::vec4 kPanelFill{0.08f, 0.07f, 0.18f, 1};
// The menu around the page stays in sight, dimmed: it is where BACK returns to.
const glm::vec4 kDimFill{0.0f, 0.0f, 0.03f, 0.6f};
const glm::vec4 kButtonFill{0.1f, 0.55f, 0.75f, 1};
const glm::vec4 kButtonHover{0.15f, 0.68f, 0.9f, 1};
const glm::vec4 kButtonHeld{0.05f, 0.4f, 0.55f, 1};
const glm::vec4 kTitleColour{0.15f, 0.95f, 1, 1};

struct KeyRow {
    BoundAction action;
    const char* label;
};
// The number of entries also places what follows: with analytics in row 8, these take rows 9 to
// 13, the buttons row 14 and the note row 15, so kRows has to grow with this table.
constexpr std::array<KeyRow, 5> kKeyRows{{{BoundAction::Left, "Move left"},
                                          {BoundAction::Right, "Move right"},
                                          {BoundAction::Jump, "Jump"},
                                          {BoundAction::Slide, "Slide"},
                                          {BoundAction::Pause, "Pause"}}};

std::string percentText(int value) {
    return std::to_string(value) + " %";
}

std::string capText(int cap) {
    // A cap of 0 means no cap.
    return cap == 0 ? "OFF" : std::to_string(cap) + " FPS";
}

// The next entry of `choices` after (or before) `now`; `now` itself when it is not one.
template <class T, std::size_t N>
T stepThrough(const T (&choices)[N], const T& now, int way) {
    const auto it = std::find(std::begin(choices), std::end(choices), now);
    // A value missing from the list goes to the first entry when stepping up and to the last when
    // stepping down.
    if (it == std::end(choices)) return way > 0 ? choices[0] : choices[N - 1];
    // The index is clamped, so the ends hold: in the 3D resolution list, 90 is entry 5 and steps
    // up to 100, where a further step stays.
    const auto i = static_cast<int>(it - std::begin(choices)) + way;
    return choices[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(N) - 1))];
}

}  // namespace

GuiRect SettingsPage::Layout::row(int index) const {
    // Rows are one rowHeight apart but drawn a gap shorter, which leaves the space between them.
    return {left, gap + static_cast<float>(index) * rowHeight, width, rowHeight - gap};
}

// Worked out afresh for each drawing, so the page follows a resized window. At 1920 by 1080 a row
// is 1080 / 17, about 63.5 high, the width is capped at 14 rows, about 889, and the page starts at
// about x = 515.
SettingsPage::Layout SettingsPage::layout() const {
    const auto w = static_cast<float>(Gui::screenWidth());
    const auto h = static_cast<float>(Gui::screenHeight());
    Layout l;
    l.rowHeight = h / (static_cast<float>(kRows) + 1.0f);
    l.width = std::min({w * 0.94f, l.rowHeight * kWidestInRows, w});
    l.left = (w - l.width) * 0.5f;
    l.gap = l.rowHeight * 0.12f;
    // Text fits the row and, in a narrow portrait window, the label's half of the width.
    l.font = std::min(l.rowHeight * 0.46f, l.width / 22.0f);
    return l;
}

// Builds the shared styles once. The drawing methods copy them before setting a font size, because
// that size depends on the current window.
void SettingsPage::awake() {
    mee = this;
    panel_ = GuiStyle::label();
    panel_.normal.fill = kPanelFill;
    dim_ = GuiStyle::label();
    dim_.normal.fill = kDimFill;
    label_ = GuiStyle::label();
    label_.alignment = TextAnchor::MiddleLeft;
    title_ = GuiStyle::label();
    title_.alignment = TextAnchor::MiddleCenter;
    title_.setTextColor(kTitleColour);
    button_ = GuiStyle::button();
    button_.normal.fill = kButtonFill;
    button_.hover.fill = kButtonHover;
    button_.active.fill = kButtonHeld;
}

void SettingsPage::onDestroy() {
    // A page destroyed while open gives the keys back, or the claim would outlive it.
    if (open_) claimKeys(false);
    // Cleared only if it still points here, so another page that has taken the place since is
    // kept.
    if (mee == this) mee = nullptr;
}

void SettingsPage::claimKeys(bool claimed) {
    if (auto* ui = engine().system<InterfaceSystem>()) ui->claimKeys(claimed);
}

void SettingsPage::open() {
    open_ = true;
    note_.clear();
    waitingFor_.reset();
    claimKeys(true);
    // Settings already on the page are the ones in force: make sure they are read.
    DesktopSettings::Instance(engine());
}

void SettingsPage::close() {
    open_ = false;
    // Drops a pending rebind, so a key pressed after closing is not taken as a binding.
    waitingFor_.reset();
    claimKeys(false);
}

void SettingsPage::change(const GameSettings& next) {
    DesktopSettings::Instance(engine()).change(next);
}

void SettingsPage::update() {
    if (open_ && waitingFor_) takeKey();
}

void SettingsPage::takeKey() {
    const Input* input = engine().system<Input>();
    if (!input) return;
    const std::optional<Key> key = input->keyboardKeyPressed();
    if (!key) return;
    // Copied out first, because the reset on the next line empties waitingFor_.
    const BoundAction action = *waitingFor_;
    waitingFor_.reset();
    // The wait is over whichever way the key is judged below, so the page takes the keys back
    // before any of the returns.
    claimKeys(true);
    // Escape cancels the wait and leaves the binding as it was, so it cannot be chosen as a key
    // here.
    if (*key == Key::Escape) {
        note_.clear();
        return;
    }
    GameSettings next = DesktopSettings::Instance(engine()).settings();
    // next is a copy, so a refused key never reaches the settings in force.
    if (!next.rebind(action, *key)) {
        note_ = std::string(keyName(*key)) + " keeps its own job; choose another key";
        return;
    }
    note_.clear();
    change(next);
}

// Draws the label in the left half and "-", the value and "+" in the right half. Returns -1, 0 or
// 1, which the caller turns into a change. In a row 889 wide and 56 high, each button is about 73
// wide and the value gets the remaining 299 or so.
int SettingsPage::stepper(const Layout& l, int row, const char* label, const std::string& value) {
    const GuiRect r = l.row(row);
    GuiStyle text = label_;
    text.fontSize = static_cast<int>(l.font);
    Gui::label({r.x, r.y, r.width * 0.5f, r.height}, label, text);
    const float b = r.height * kStepButtonWidth;
    GuiStyle button = button_;
    button.fontSize = text.fontSize;
    int pressed = 0;
    if (Gui::button({r.x + r.width * 0.5f, r.y, b, r.height}, "-", button)) pressed = -1;
    GuiStyle middle = title_;
    middle.setTextColor(glm::vec4(1));
    middle.fontSize = text.fontSize;
    Gui::label({r.x + r.width * 0.5f + b, r.y, r.width * 0.5f - 2 * b, r.height}, value, middle);
    if (Gui::button({r.x + r.width - b, r.y, b, r.height}, "+", button)) pressed = 1;
    return pressed;
}

// The whole right half is one button showing the value. It only reports the press; the caller
// makes the change, which lets the key rows use it as well.
bool SettingsPage::toggleRow(const Layout& l, int row, const char* label,
                             const std::string& value) {
    const GuiRect r = l.row(row);
    GuiStyle text = label_;
    text.fontSize = static_cast<int>(l.font);
    Gui::label({r.x, r.y, r.width * 0.5f, r.height}, label, text);
    GuiStyle button = button_;
    button.fontSize = text.fontSize;
    return Gui::button({r.x + r.width * 0.5f, r.y, r.width * 0.5f, r.height}, value, button);
}

void SettingsPage::drawRows(const Layout& l) {
    GameSettings s = DesktopSettings::Instance(engine()).settings();
    // Kept to compare against at the end, so that drawing without a press changes nothing.
    const GameSettings before = s;
    // A stepper without a press returns 0 and leaves the volume alone. The text was drawn before
    // the step is added, so the new figure shows at the next drawing.
    s.musicVolume = std::clamp(
        s.musicVolume + kVolumeStep * stepper(l, 1, "Music volume", percentText(s.musicVolume)), 0,
        100);
    s.effectsVolume =
        std::clamp(s.effectsVolume +
                       kVolumeStep * stepper(l, 2, "Effects volume", percentText(s.effectsVolume)),
                   0, 100);
    if (toggleRow(l, 3, "Display", s.fullscreen ? "FULL SCREEN" : "WINDOW"))
        s.fullscreen = !s.fullscreen;
    if (const int way = stepper(l, 4, "Window size", GameSettings::sizeText(s.windowSize)))
        s.windowSize = stepThrough(kWindowSizes, s.windowSize, way);
    if (const int way = stepper(l, 5, "Frame-rate cap", capText(s.frameCap)))
        s.frameCap = stepThrough(FramePacer::kCaps, s.frameCap, way);
    static constexpr int kScales[] = {GameSettings::kAutomaticScale, 50, 60, 70, 80, 90, 100};
    const std::string scale =
        s.renderScale == GameSettings::kAutomaticScale ? "AUTO" : percentText(s.renderScale);
    if (const int way = stepper(l, 6, "3D resolution", scale))
        s.renderScale = stepThrough(kScales, s.renderScale, way);
    if (const int way = stepper(l, 7, "Swipe sensitivity", percentText(s.swipeSensitivity)))
        s.swipeSensitivity = std::clamp(s.swipeSensitivity + kSensitivityStep * way, 50, 200);
    // All edits of this pass go out in a single change.
    if (!(s == before)) change(s);
}

// Returns the next free row, so the key rows move up when there is no analytics row: they start at
// 9 with it and at 8 without.
int SettingsPage::drawAnalyticsRow(const Layout& l, int row) {
    AnalyticsSingleton* analytics = AnalyticsSingleton::instance;
    // A program without analytics (a test, a build without the service) has nothing to switch.
    if (!analytics) return row;
    if (toggleRow(l, row, "Analytics", analytics->collection() ? "ON" : "OFF"))
        analytics->setCollection(!analytics->collection());
    return row + 1;
}

void SettingsPage::drawKeyRows(const Layout& l, int firstRow) {
    for (std::size_t i = 0; i < kKeyRows.size(); ++i) {
        const KeyRow& k = kKeyRows[i];
        const GameSettings& s = DesktopSettings::Instance(engine()).settings();
        const bool waiting = waitingFor_ == k.action;
        const std::string shown =
            waiting ? std::string("press a key...") : std::string(keyName(s.keyFor(k.action)));
        // toggleRow() has to come first in this test, because it also draws the row: with the
        // operands swapped, the rows would vanish while a key is awaited. The second half ignores
        // presses on other rows during the wait.
        if (toggleRow(l, firstRow + static_cast<int>(i), k.label, shown) && !waitingFor_) {
            waitingFor_ = k.action;
            note_.clear();
            // The arrow keys are about to be bound, not to walk the buttons.
            claimKeys(false);
        }
    }
}

void SettingsPage::onGui() {
    if (!open_) return;
    const Layout l = layout();
    // Drawn from back to front: the dimming over the whole screen, the panel, then the rows on
    // top.
    Gui::label(
        {0, 0, static_cast<float>(Gui::screenWidth()), static_cast<float>(Gui::screenHeight())}, "",
        dim_);
    Gui::label({l.left - l.gap, 0, l.width + 2 * l.gap, static_cast<float>(Gui::screenHeight())},
               "", panel_);
    GuiStyle title = title_;
    title.fontSize = static_cast<int>(l.font * 1.3f);
    Gui::label(l.row(0), "SETTINGS", title);
    drawRows(l);
    const int keysRow = drawAnalyticsRow(l, 8);
    drawKeyRows(l, keysRow);
    const int lastRow = keysRow + static_cast<int>(kKeyRows.size());
    const GuiRect last = l.row(lastRow);
    GuiStyle button = button_;
    button.fontSize = static_cast<int>(l.font);
    const float half = (last.width - l.gap) * 0.5f;
    if (Gui::button({last.x, last.y, half, last.height}, "DEFAULT KEYS", button)) {
        GameSettings s = DesktopSettings::Instance(engine()).settings();
        // Replaces only the key bindings; volumes, display and the other settings stay as they are
        // in the copy.
        s.keys = KeyBindings{};
        waitingFor_.reset();
        note_ = "Keys restored: arrows to move, P to pause";
        change(s);
    }
    if (Gui::button({last.x + half + l.gap, last.y, half, last.height}, "BACK", button)) close();
    if (!note_.empty()) {
        GuiStyle note = title_;
        note.fontSize = static_cast<int>(l.font * 0.85f);
        Gui::label(l.row(lastRow + 1), note_, note);
    }
}

}  // namespace lr
