#include "content/menu/menu_camera_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace lr {

float MenuCameraFit::fieldOfViewFor(float aspect, float halfHeight, float halfWidth,
                                    float distance) {
    const float neededHalfHeight = std::max(halfHeight, halfWidth / std::max(aspect, 0.1f));
    return 2 * std::atan(neededHalfHeight / distance) * 180.0f / 3.14159265f;
}

void MenuCameraFit::fit() {
    auto* camera = gameObject().getComponent<Camera>();
    const Input* input = engine().system<Input>();
    if (!camera || !input) return;
    const glm::ivec2 screen = input->screenSize();
    if (screen.y <= 0) return;
    camera->fieldOfView =
        fieldOfViewFor(static_cast<float>(screen.x) / screen.y, halfHeight, halfWidth, distance);
}

}  // namespace lr
