#include "content/menu/menu_key_focus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/ui/gui.h"
#include "presentation/camera_tap.h"
#include "presentation/on_mouse_down_effect.h"
#include "progress/settings_page.h"

namespace lr {
namespace {

// A button scaled below this is still growing in or has shrunk away: not yet one to press.
constexpr float kShownScale = 0.05f;
// Off-line distance counts this many times the distance along the way (as in the
// interface's own focus): Down from a row goes to the button below, not one to the side.
constexpr float kSidewaysWeight = 2.0f;
// How far a tap reaches into the menu's scene, as the screens' own taps do.
constexpr float kTapReach = 200.0f;

}  // namespace

std::optional<GuiRect> MenuKeyFocus::screenRect(const GameObject& button) {
    const Camera* camera = CameraTap::mainCamera(engine());
    const Input* input = engine().system<Input>();
    const auto* box = button.getComponent<BoxCollider>();
    if (!camera || !input || !box) return std::nullopt;
    const glm::ivec2 screen = input->screenSize();
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    const glm::vec3 half = box->size() * 0.5f;
    for (const float x : {-half.x, half.x}) {
        for (const float y : {-half.y, half.y}) {
            const glm::vec3 p = camera->worldToScreenPoint(
                button.transform().transformPoint({x, y, -half.z}), screen);
            if (p.z <= 0) return std::nullopt;
            lo = glm::min(lo, glm::vec2(p.x, static_cast<float>(screen.y) - p.y));
            hi = glm::max(hi, glm::vec2(p.x, static_cast<float>(screen.y) - p.y));
        }
    }
    return GuiRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool MenuKeyFocus::showing(const GameObject& button, glm::vec2& centre) {
    if (!button.activeInHierarchy()) return false;
    const glm::vec3 scale = button.transform().lossyScale();
    if (std::abs(scale.x) < kShownScale || std::abs(scale.y) < kShownScale) return false;
    const std::optional<GuiRect> rect = screenRect(button);
    const glm::ivec2 screen = engine().system<Input>()->screenSize();
    if (!rect) return false;
    centre = {rect->centerX(), rect->centerY()};
    if (centre.x < 0 || centre.y < 0 || centre.x > static_cast<float>(screen.x) ||
        centre.y > static_cast<float>(screen.y))
        return false;
    // The tap Enter makes must land on this button and not on something over it.
    const glm::vec2 pixel{centre.x, static_cast<float>(screen.y) - centre.y};
    return CameraTap::nameAt(engine(), pixel, kTapReach) == button.name();
}

void MenuKeyFocus::collectShown() {
    shown_.clear();
    std::vector<OnMouseDownEffect*> buttons;
    engine().findObjectsOfType(buttons);
    for (OnMouseDownEffect* b : buttons) {
        glm::vec2 centre;
        if (showing(b->gameObject(), centre)) shown_.push_back({&b->gameObject(), centre});
    }
    // Reading order, so the first arrow key lands on the top-left button.
    std::sort(shown_.begin(), shown_.end(), [](const Shown& a, const Shown& b) {
        return std::tie(a.centre.y, a.centre.x) < std::tie(b.centre.y, b.centre.x);
    });
}

void MenuKeyFocus::move(glm::vec2 way) {
    const auto current = std::find_if(shown_.begin(), shown_.end(),
                                      [&](const Shown& s) { return s.object == focused_.get(); });
    if (current == shown_.end()) {
        if (!shown_.empty()) focused_ = shown_.front().object;
        return;
    }
    const Shown* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Shown& s : shown_) {
        const glm::vec2 d = s.centre - current->centre;
        const float along = d.x * way.x + d.y * way.y;
        if (along <= 0.5f) continue;
        const float score = along + kSidewaysWeight * std::abs(d.x * way.y - d.y * way.x);
        if (score < bestScore) {
            bestScore = score;
            best = &s;
        }
    }
    if (best) focused_ = best->object;
}

void MenuKeyFocus::tapFocused() {
    Input* input = engine().system<Input>();
    const std::optional<GuiRect> rect = screenRect(*focused_);
    if (!rect) return;
    const float height = static_cast<float>(input->screenSize().y);
    input->injectPointerDown({rect->centerX(), height - rect->centerY()});
    releasePending_ = true;
}

void MenuKeyFocus::update() {
    Input* input = engine().system<Input>();
    if (!input) return;
    if (releasePending_) {
        input->injectPointerUp(input->pointerPosition());
        releasePending_ = false;
    }
    // The settings page is drawn over the buttons and walks its own.
    if (SettingsPage::mee && SettingsPage::mee->isOpen()) {
        focused_.reset();
        return;
    }
    const std::pair<Key, glm::vec2> ways[] = {
        {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, -1}}, {Key::Down, {0, 1}}};
    const bool asked = std::any_of(std::begin(ways), std::end(ways),
                                   [&](const auto& w) { return input->directionPressed(w.first); });
    if (!asked && !focused_) return;
    collectShown();
    if (focused_ && std::none_of(shown_.begin(), shown_.end(),
                                 [&](const Shown& s) { return s.object == focused_.get(); }))
        focused_.reset();
    for (const auto& [key, way] : ways)
        if (input->directionPressed(key)) move(way);
    if (focused_ && input->confirmPressed()) tapFocused();
}

void MenuKeyFocus::onGui() {
    if (!focused_) return;
    if (const std::optional<GuiRect> rect = screenRect(*focused_); rect && rect->hasArea())
        Gui::focusRing(*rect);
}

}  // namespace lr
