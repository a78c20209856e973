/*
 * Draws the mission interface afresh on each onGui call: the backdrop, then the progress strip,
 * then the two panels, so that later boxes cover earlier ones. Sizes scale with the screen's
 * shorter side, taken as 720 units. Nothing here moves a panel or fades the backdrop; the code
 * reads the scene objects' local y and the fade's alpha and turns them into rectangles and
 * colours. Everything is drawn through text and fill, which overwrite two shared member styles
 * before use.
 */
#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/gui.h"
#include "runner/hud_fade.h"
#include "runner/missiontarget.h"
#include "runner/player.h"

namespace lr {
namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kGold{1.0f, 0.84f, 0.22f, 1};
constexpr glm::vec4 kPanel{0.12f, 0.16f, 0.32f, 0.96f};
constexpr glm::vec4 kCompletePanel{0.10f, 0.42f, 0.22f, 0.96f};
constexpr glm::vec4 kStrip{0, 0, 0, 0.45f};
constexpr glm::vec4 kShade{0, 0, 0, 0.6f};

// A missing object counts as parked above the screen, where nothing is drawn.
float localY(const Ref<GameObject>& o) {
    return o ? o->transform().localPosition().y : 1.0f;
}

}  // namespace

void Missiontarget::text(const GuiRect& rect, std::string_view s, float size,
                         const glm::vec4& colour) {
    // A size below 1 would truncate to a font size of 0.
    if (!rect.hasArea() || size < 1 || s.empty()) return;
    textStyle_.fontSize = static_cast<int>(size);
    textStyle_.alignment = TextAnchor::MiddleCenter;
    textStyle_.wordWrap = true;
    textStyle_.setTextColor(colour);
    Gui::label(rect, s, textStyle_);
}

void Missiontarget::fill(const GuiRect& rect, const glm::vec4& colour) {
    if (!rect.hasArea()) return;
    fillStyle_.normal.fill = colour;
    Gui::label(rect, {}, fillStyle_);
}

void Missiontarget::onGui() {
    const float w = static_cast<float>(Gui::screenWidth());
    const float h = static_cast<float>(Gui::screenHeight());
    // A crash ends the run: its own panels take the screen, and the reward is banked already.
    const Player* rider = Player::Mee;
    if (w <= 0 || h <= 0 || Showntype == 0 || (rider && rider->Iscrashed)) return;
    const float unit = std::min(w, h) / 720.0f;
    const HudFade* shade = Background ? Background->getComponent<HudFade>() : nullptr;
    // The fade's alpha multiplies kShade's own 0.6, so even a full fade leaves the scene partly
    // visible.
    if (shade && shade->alpha() > 0.01f)
        fill({0, 0, w, h}, kShade * glm::vec4(1, 1, 1, shade->alpha()));
    drawProgress(unit);
    drawPanel(unit, Missiondetailssetup, false);
    drawPanel(unit, Missioncompletobj, true);
}

// Under the counters and the pause button, clear of the power bars on the left.
void Missiontarget::drawProgress(float unit) {
    const float w = static_cast<float>(Gui::screenWidth());
    // At 1280x720 the strip is 600 wide; at 720x1280, where unit is also 1, the 62% limit makes it
    // about 446.
    const float pw = std::min(w * 0.62f, 600 * unit);
    const GuiRect strip{(w - pw) * 0.5f, 84 * unit, pw, 78 * unit};
    fill(strip, kStrip);
    text({strip.x, strip.y + 2 * unit, strip.width, 40 * unit}, Description, 26 * unit, kWhite);
    text({strip.x, strip.y + 38 * unit, strip.width, 38 * unit}, progressText_, 30 * unit, kGold);
}

void Missiontarget::drawPanel(float unit, const Ref<GameObject>& panel, bool completion) {
    const float y = localY(panel);
    if (!panel || y >= 0.999f || y <= -0.999f) return;
    const float w = static_cast<float>(Gui::screenWidth());
    const float h = static_cast<float>(Gui::screenHeight());
    const float pw = std::min(w * 0.9f, 640 * unit);
    const float ph = 360 * unit;
    // Local y counts screen heights upwards, while GUI y grows downwards. With h = 720 and a box
    // 360 high, y = 0.5 centres it on the top edge, half visible; y = 1 centres it at -360, so it
    // ends at -180, off the screen.
    const float cy = h * 0.5f - y * h;
    const GuiRect box{(w - pw) * 0.5f, cy - ph * 0.5f, pw, ph};
    fill(box, completion ? kCompletePanel : kPanel);
    const float inner = pw - 40 * unit;
    const float x = box.x + 20 * unit;
    text({x, box.y + 20 * unit, inner, 60 * unit},
         completion ? std::string_view("MISSION COMPLETE!") : std::string_view(numberText_),
         (completion ? 44 : 52) * unit, kGold);
    text({x, box.y + 100 * unit, inner, 150 * unit}, Description, 40 * unit, kWhite);
    if (completion) {
        text({x, box.y + 260 * unit, inner, 70 * unit}, rewardText_, 48 * unit, kGold);
    } else {
        text({x, box.y + 270 * unit, inner, 60 * unit}, "Get ready...", 30 * unit, kWhite);
    }
}

}  // namespace lr
