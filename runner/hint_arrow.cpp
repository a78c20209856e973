#include "runner/hint_arrow.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/ui/gui.h"
#include "platform/ui/screen_layout.h"
#include "runner/player.h"

namespace lr {
namespace {

// Distance-like test of an up-pointing arrow in a unit square (u across, v down from the top):
// a triangular head over the top half and a shaft below. Negative inside.
float arrowShape(float u, float v) {
    const float head = v < 0.55f ? std::abs(u - 0.5f) - v * 0.82f : 1.0f;
    const float shaft = std::max(std::abs(u - 0.5f) - 0.15f, std::max(0.5f - v, v - 0.95f));
    return std::min(head, shaft);
}

}  // namespace

std::shared_ptr<const Texture> HintArrow::arrowTexture(Direction direction, int size) {
    Image image(size, size);
    const float n = static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float px = (static_cast<float>(x) + 0.5f) / n;
            const float py = (static_cast<float>(y) + 0.5f) / n;
            // Turn the pixel back into the up-pointing arrow's frame.
            float u = px, v = py;
            switch (direction) {
                case Direction::Up:
                    break;
                case Direction::Down:
                    v = 1 - py;
                    break;
                case Direction::Right:
                    u = py, v = 1 - px;
                    break;
                case Direction::Left:
                    u = py, v = px;
                    break;
            }
            const float d = arrowShape(u, v);
            if (d < -0.035f) {
                image.at(x, y) = {255, 255, 255, 255};
            } else if (d < 0.0f) {
                image.at(x, y) = {30, 40, 70, 255};
            }
        }
    }
    return std::make_shared<Texture>(std::move(image));
}

void HintArrow::start() {
    arrow_ = arrowTexture(direction);
}

namespace {

// The arrow's square and the caption's line under it, per 720 pixels of the shorter side.
constexpr float kArrowSize = 150;
constexpr float kCaptionGap = 10;
constexpr float kCaptionHeight = 60;
constexpr float kCaptionWidth = 420;
// Around the rider's feet: half a lane across and a rider's height, cap and all, up (world
// units).
constexpr float kRiderHalfWidth = 0.9f;
constexpr float kRiderHeight = 2.8f;

float unitOf(glm::vec2 screen) {
    return std::min(screen.x, screen.y) / 720.0f;
}

// How far the hint's tween carries it, in object units, as the footprint must leave room.
glm::vec2 moveRoom(HintArrow::Direction d) {
    using D = HintArrow::Direction;
    return d == D::Up || d == D::Down ? glm::vec2(0, 0.5f) : glm::vec2(0.5f, 0);
}

}  // namespace

std::optional<GuiRect> HintArrow::riderOnScreen(glm::vec2 screen) const {
    const Player* rider = Player::Mee;
    const GameObject* cameraObject = engine().findWithTag("MainCamera");
    const Camera* camera = cameraObject ? cameraObject->getComponent<Camera>() : nullptr;
    if (!rider || !camera) return std::nullopt;
    const glm::vec3 feet = rider->transform().position();
    const glm::ivec2 pixels(screen);
    float left = screen.x, right = 0, top = screen.y, bottom = 0;
    for (const glm::vec3& corner :
         {feet + glm::vec3(-kRiderHalfWidth, 0, 0), feet + glm::vec3(kRiderHalfWidth, 0, 0),
          feet + glm::vec3(-kRiderHalfWidth, kRiderHeight, 0),
          feet + glm::vec3(kRiderHalfWidth, kRiderHeight, 0)}) {
        const glm::vec3 p = camera->worldToScreenPoint(corner, pixels);
        if (p.z <= 0) return std::nullopt;
        left = std::min(left, p.x), right = std::max(right, p.x);
        // Bottom-left pixels to top-left.
        top = std::min(top, screen.y - p.y), bottom = std::max(bottom, screen.y - p.y);
    }
    return GuiRect{left, top, right - left, bottom - top};
}

GuiRect HintArrow::footprintBeside(const GuiRect& rider, glm::vec2 screen) const {
    namespace layout = screen_layout;
    const float unit = unitOf(screen);
    const float m = safeMargin * unit;
    const GuiRect safe = layout::safeArea({0, 0, screen.x, screen.y}, {m, m, m, m});
    const glm::vec2 room = moveRoom(direction) * (kPixelsPerUnit * unit);
    const glm::vec2 size{std::max(kArrowSize, kCaptionWidth) * unit + room.x,
                         (kArrowSize + kCaptionGap + kCaptionHeight) * unit + room.y};
    const float gap = riderGap * unit;
    // Beside the rider on its roomier side, at its middle height; where a narrow screen has
    // no room there, over the street ahead of it, then under it.
    const float roomLeft = rider.x - safe.x;
    const float roomRight = safe.x + safe.width - (rider.x + rider.width);
    const float besideX =
        roomRight >= roomLeft ? rider.x + rider.width + gap : rider.x - gap - size.x;
    const float middleX = rider.centerX() - size.x * 0.5f;
    const GuiRect candidates[] = {
        {besideX, rider.centerY() - size.y * 0.5f, size.x, size.y},
        {middleX, rider.y - gap - size.y, size.x, size.y},
        {middleX, rider.y + rider.height + gap, size.x, size.y},
    };
    for (const GuiRect& c : candidates) {
        const GuiRect inside = layout::keepInside(c, safe);
        if (!layout::overlap(inside, rider)) return inside;
    }
    return layout::keepInside(candidates[1], safe);
}

void HintArrow::onGui() {
    const glm::vec2 screen(static_cast<float>(Gui::screenWidth()),
                           static_cast<float>(Gui::screenHeight()));
    if (screen.x <= 0 || screen.y <= 0 || !arrow_) return;
    // A frozen run shows its pause panel or its offer, which a hint drawn after them would
    // cover; the swipe it asks for waits until the run goes on anyway.
    if (engine().timeScale() == 0) return;
    const float unit = unitOf(screen);
    // Without a rider in view (a scene without one), the hint stands where the rider would.
    const GuiRect rider = riderOnScreen(screen).value_or(
        GuiRect{screen.x * 0.45f, screen.y * 0.5f, screen.x * 0.1f, screen.y * 0.2f});
    const GuiRect foot = footprintBeside(rider, screen);
    const glm::vec2 room = moveRoom(direction) * (kPixelsPerUnit * unit);
    // The move runs from the footprint's start side, so the whole of it stays inside: up and
    // right start at the bottom or left, down and left at the top or right.
    const glm::vec3 at = transform().localPosition() * (kPixelsPerUnit * unit);
    const float size = kArrowSize * unit;
    const bool fromLeft = direction != Direction::Left;
    const bool fromTop = direction == Direction::Down;
    const float restX = fromLeft ? foot.x + (foot.width - room.x) * 0.5f - size * 0.5f
                                 : foot.x + room.x + (foot.width - room.x) * 0.5f - size * 0.5f;
    const float restY = fromTop ? foot.y : foot.y + room.y;
    // The screen's y grows down, the object's up.
    Gui::drawTexture({restX + at.x, restY - at.y, size, size}, arrow_.get());
    static GuiStyle style = [] {
        GuiStyle s = GuiStyle::label();
        s.alignment = TextAnchor::MiddleCenter;
        return s;
    }();
    style.fontSize = static_cast<int>(44 * unit);
    Gui::label(
        {foot.x, foot.y + foot.height - kCaptionHeight * unit, foot.width, kCaptionHeight * unit},
        caption, style);
}

}  // namespace lr
