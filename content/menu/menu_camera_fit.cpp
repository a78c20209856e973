/*
 * Sets the camera's vertical field of view from the screen's shape, on waking and after each
 * frame's updates, so a resized window is followed.
 */
#include "content/menu/menu_camera_fit.h"

#include <algorithm>
#include <cmath>

#include "content/menu/menu_anchor.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace lr {

// Half the height over the distance is the tangent of half the angle: 4 over 4 gives 45, so 90
// degrees.
float MenuCameraFit::fieldOfViewFor(float aspect, float distance) {
    return 2 * std::atan(MenuAnchor::viewHalfHeight(aspect) / distance) * 180.0f / 3.14159265f;
}

void MenuCameraFit::fit() {
    auto* camera = gameObject().getComponent<Camera>();
    const Input* input = engine().system<Input>();
    if (!camera || !input) return;
    const glm::ivec2 screen = input->screenSize();
    if (screen.y <= 0) return;
    camera->fieldOfView = fieldOfViewFor(static_cast<float>(screen.x) / screen.y, distance);
}

}  // namespace lr
