#include "platform/services/house_interstitial_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/services/house_ad_network.h"
#include "platform/ui/gui.h"

namespace lr {
namespace {

// The game shows through a little, so the player sees it is still there behind the ad.
constexpr glm::vec4 kDim{0.02f, 0.02f, 0.06f, 0.82f};
constexpr glm::vec4 kCard{0.12f, 0.1f, 0.25f, 1.0f};
constexpr glm::vec4 kWaiting{0.3f, 0.3f, 0.38f, 1.0f};
constexpr glm::vec4 kCloseFill{0.85f, 0.85f, 0.9f, 1.0f};
constexpr glm::vec4 kCloseText{0.1f, 0.1f, 0.2f, 1.0f};
// The card keeps to this share of the screen, so it reads as a card on any window shape.
constexpr float kCardWidthShare = 0.62f;
constexpr float kCardHeightShare = 0.62f;
constexpr float kUprightWidthShare = 0.86f;
constexpr float kUprightHeightShare = 0.5f;
constexpr float kBandShare = 0.26f;
constexpr const char* kClose = "Close";

GuiStyle flat(const glm::vec4& fill, int fontSize, TextAnchor anchor) {
    GuiStyle style = GuiStyle::label();
    style.normal.fill = style.hover.fill = style.active.fill = fill;
    style.fontSize = fontSize;
    style.alignment = anchor;
    return style;
}

}  // namespace

HouseInterstitialView::Layout HouseInterstitialView::layoutFor(float sw, float sh) {
    Layout at;
    // A phone held upright gets a wider, shorter share of its screen than a wide window.
    const bool upright = sw < sh;
    const float w = std::round(sw * (upright ? kUprightWidthShare : kCardWidthShare));
    const float h = std::round(sh * (upright ? kUprightHeightShare : kCardHeightShare));
    const float x = std::round((sw - w) / 2);
    const float y = std::round((sh - h) / 2);
    at.card = {x, y, w, h};
    // Font sizes follow the card's narrower side, so a title fits across it either way.
    at.bigFont = static_cast<int>(std::clamp(std::min(h * 0.09f, w * 0.055f), 18.0f, 56.0f));
    at.smallFont = static_cast<int>(std::clamp(std::min(h * 0.055f, w * 0.036f), 14.0f, 34.0f));
    const float band = std::round(h * kBandShare);
    const float pad = std::round(h * 0.06f);
    at.band = {x, y, w, band};
    at.body = {x + pad, y + band + pad, w - 2 * pad, std::round(h * 0.3f)};
    const float buttonH = std::round(h * 0.14f);
    const float bottom = y + h - pad - buttonH;
    if (upright) {
        // Stacked: side by side they would be too narrow for their captions.
        at.action = {x + pad, bottom - buttonH - pad / 2, w - 2 * pad, buttonH};
        at.close = {x + pad, bottom, w - 2 * pad, buttonH};
        return at;
    }
    at.action = {x + pad, bottom, std::round(w * 0.5f), buttonH};
    const float closeW = std::round(w * 0.3f);
    at.close = {x + w - pad - closeW, bottom, closeW, buttonH};
    return at;
}

void HouseInterstitialView::start() {
    invisible_ = flat({0, 0, 0, 0}, 0, TextAnchor::MiddleCenter);
    invisible_.setTextColor({0, 0, 0, 0});
    dim_ = flat(kDim, 0, TextAnchor::UpperLeft);
    card_ = flat(kCard, 0, TextAnchor::UpperLeft);
    waiting_ = flat(kWaiting, 20, TextAnchor::MiddleCenter);
}

void HouseInterstitialView::update() {
    if (role != Role::Input || !network || !network->showing()) return;
    const Input* input = engine().system<Input>();
    if (input && input->keyPressed(Key::Escape)) network->close();
}

void HouseInterstitialView::onGui() {
    if (!network || !network->shown()) return;
    const Layout at =
        layoutFor(static_cast<float>(Gui::screenWidth()), static_cast<float>(Gui::screenHeight()));
    role == Role::Input ? takeInput(at) : paint(at);
}

void HouseInterstitialView::takeInput(const Layout& at) {
    const HouseAdShowing& s = *network->shown();
    if (s.kind != HouseAdShowing::Kind::TestScreen && !s.ad.action.empty() &&
        Gui::button(at.action, s.ad.action, invisible_)) {
        network->click();
        return;
    }
    if (network->closesIn() <= 0 && Gui::button(at.close, kClose, invisible_)) {
        network->close();
        return;
    }
    // Drawn after the ad's own buttons and before every other: the first button under a
    // press takes it, so nothing of the game's beneath the ad can.
    Gui::button(
        {0, 0, static_cast<float>(Gui::screenWidth()), static_cast<float>(Gui::screenHeight())}, "",
        invisible_);
}

void HouseInterstitialView::paint(const Layout& at) {
    const HouseAdShowing& s = *network->shown();
    Gui::label(
        {0, 0, static_cast<float>(Gui::screenWidth()), static_cast<float>(Gui::screenHeight())}, "",
        dim_);
    Gui::label(at.card, "", card_);
    Gui::label(at.band, s.ad.title, flat(s.ad.accent, at.bigFont, TextAnchor::MiddleCenter));
    GuiStyle body = flat({0, 0, 0, 0}, at.smallFont, TextAnchor::UpperCenter);
    body.wordWrap = true;
    Gui::label(at.body, s.ad.body, body);
    if (s.kind != HouseAdShowing::Kind::TestScreen && !s.ad.action.empty()) {
        // Labels, not buttons: the Input view beneath holds the buttons.
        Gui::label(at.action, s.ad.action,
                   flat(s.ad.accent, at.smallFont, TextAnchor::MiddleCenter));
    }
    const double left = network->closesIn();
    if (left > 0) {
        // The wait is shown, so the player knows the way out is coming and when.
        waiting_.fontSize = at.smallFont;
        Gui::label(at.close, "Close in " + std::to_string(static_cast<int>(std::ceil(left))),
                   waiting_);
        return;
    }
    GuiStyle close = flat(kCloseFill, at.smallFont, TextAnchor::MiddleCenter);
    close.setTextColor(kCloseText);
    Gui::label(at.close, kClose, close);
}

}  // namespace lr
