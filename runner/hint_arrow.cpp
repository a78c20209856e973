#include "runner/hint_arrow.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/texture.h"
#include "platform/ui/gui.h"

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

void HintArrow::onGui() {
    const float w = static_cast<float>(Gui::screenWidth());
    const float h = static_cast<float>(Gui::screenHeight());
    if (w <= 0 || h <= 0 || !arrow_) return;
    const float unit = std::min(w, h) / 720.0f;
    const glm::vec3 at = transform().localPosition() * (kPixelsPerUnit * unit);
    const float size = 150 * unit;
    // The screen's y grows down, the object's up.
    const float cx = w * 0.5f + at.x;
    const float cy = h * 0.55f - at.y;
    Gui::drawTexture({cx - size * 0.5f, cy - size * 0.5f, size, size}, arrow_.get());
    static GuiStyle style = [] {
        GuiStyle s = GuiStyle::label();
        s.alignment = TextAnchor::MiddleCenter;
        return s;
    }();
    style.fontSize = static_cast<int>(44 * unit);
    Gui::label({0, h * 0.55f + 130 * unit, w, 60 * unit}, caption, style);
}

}  // namespace lr
