#include "content/missions/word_display_fit.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "runner/lettergenerator.h"

namespace lr {

namespace {

// The display's centre stands this far under the top of the screen, in the run display's
// units (720 on the shorter side): just under the mission strip, which ends near 165.
constexpr float kCentreBelowTop = 225.0f;
// What stays between a display at rest, or fallen out, and the edge of the view.
constexpr float kOutOfViewMargin = 0.02f;

}  // namespace

void WordDisplayFit::lateUpdate() {
    const Input* input = engine().system<Input>();
    const Transform* parent = transform().parent();
    const Camera* camera = parent ? parent->gameObject().getComponent<Camera>() : nullptr;
    if (!input || !camera) return;
    const float w = static_cast<float>(input->screenSize().x);
    const float h = static_cast<float>(input->screenSize().y);
    if (w <= 0 || h <= 0) return;
    // Half the view's height at the displays' distance.
    const float view = distance * std::tan(glm::radians(camera->fieldOfView) / 2);
    const float scale = std::min(w, h) / h;
    const float unit = std::min(w, h) / 720.0f;
    const float shownY = view * (1 - 2 * kCentreBelowTop * unit / h);
    const float half = halfHeight * scale;
    // Highest place from which the fall still ends out of view, lowest from which the rest does.
    const float highest = -Lettergenerator::kDisplayGoneY - view - half - kOutOfViewMargin;
    const float lowest = view + half + kOutOfViewMargin;
    const float y = std::clamp(shownY - Lettergenerator::kDisplayShownY, lowest, highest);
    const glm::vec3 at = transform().localPosition();
    if (at.y != y) transform().setLocalPosition({at.x, y, at.z});
    for (Ref<GameObject>& board : boards) {
        if (board) board->transform().setLocalScale(glm::vec3(scale));
    }
}

}  // namespace lr
