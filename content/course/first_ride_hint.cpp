#include "content/course/first_ride_hint.h"

#include <algorithm>
#include <memory>

#include "platform/core/game_object.h"
#include "platform/render/texture_builder.h"
#include "platform/ui/gui.h"
#include "presentation/close_popup.h"

namespace lr {

namespace {

// Sizes in the interface's units, 720 on the screen's shorter side.
constexpr float kLineHeight = 46;
constexpr float kFontSize = 28;
constexpr float kPadding = 18;
constexpr float kCloseSize = 54;
constexpr float kWidest = 760;
// The play area's pause button stands at the top centre, H/32 down and W/10 tall; the panel
// hangs this far under it.
constexpr float kUnderPause = 16;

float unitOf(float w, float h) {
    return std::min(w, h) / 720.0f;
}

const Texture* backing() {
    static const std::shared_ptr<const Texture> dark =
        TextureBuilder::makeTexture(Image(4, 4, {10, 12, 40, 255}));
    return dark.get();
}

}  // namespace

GuiRect FirstRideHint::panel() const {
    const float w = static_cast<float>(Gui::screenWidth());
    const float h = static_cast<float>(Gui::screenHeight());
    const float unit = unitOf(w, h);
    const float width = std::min(w * 0.92f, kWidest * unit);
    const float height = (kLineHeight * static_cast<float>(kLines.size()) + 2 * kPadding) * unit;
    const float restY = h / 32 + w / 10 + kUnderPause * unit;
    // The close button slides the object up to ClosePopup::kAwayY; the panel goes with it,
    // off the top of the screen by the time the slide ends.
    const float slid = std::clamp(transform().position().y / ClosePopup::kAwayY, 0.0f, 1.0f);
    return {(w - width) / 2, restY - slid * (restY + height), width, height};
}

GuiRect FirstRideHint::closeButton() const {
    const GuiRect p = panel();
    const float size = kCloseSize * unitOf(static_cast<float>(Gui::screenWidth()),
                                           static_cast<float>(Gui::screenHeight()));
    return {p.x + p.width - size * 0.75f, p.y - size * 0.25f, size, size};
}

void FirstRideHint::onGui() {
    const float w = static_cast<float>(Gui::screenWidth());
    const float h = static_cast<float>(Gui::screenHeight());
    if (w <= 0 || h <= 0) return;
    const float unit = unitOf(w, h);
    const GuiRect p = panel();
    Gui::drawTexture(p, backing(), 0.8f);
    text_.fontSize = static_cast<int>(kFontSize * unit);
    text_.alignment = TextAnchor::MiddleCenter;
    text_.setTextColor({1, 1, 1, 1});
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        const float y = p.y + (kPadding + kLineHeight * static_cast<float>(i)) * unit;
        Gui::label({p.x, y, p.width, kLineHeight * unit}, kLines[i], text_);
    }
    close_.fontSize = static_cast<int>(kFontSize * unit);
    if (Gui::button(closeButton(), kCloseCaption, close_)) {
        if (ClosePopup* closer = gameObject().getComponent<ClosePopup>()) closer->press();
    }
}

}  // namespace lr
