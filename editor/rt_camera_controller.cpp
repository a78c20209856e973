/*
 * Moves the editor camera along Z by wheel, drag and coasting. A press starts a drag, each dragged
 * frame stores its movement, and the release turns the last one into a coasting speed. Every move
 * passes through scrollBy, which holds the limits.
 */
#include "editor/rt_camera_controller.h"

#include <algorithm>
#include <cmath>

#include "editor/editor_touch.h"
#include "editor/main_view.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"

namespace lr {

void RTCameraController::start() {
    me = this;
    Bottomlimit = 0;
    if (const GameObject* end = engine().find("LevelComplete_End"))
        endLimit = static_cast<int>(std::lround(end->transform().position().z));
}

void RTCameraController::onDestroy() {
    // Clears the pointer only if it is still this one, so a controller started later keeps its
    // place.
    if (me == this) me = nullptr;
}

void RTCameraController::setScrollEnabled(bool on) {
    lastDelta = glm::vec2(0.0f);
    coastSpeed = glm::vec2(0.0f);
    // Without this the next dragged frame would measure from an old position and the camera would
    // jump.
    if (const Input* input = engine().system<Input>()) previous_ = input->pointerPosition();
    scrollEnabled = on;
}

void RTCameraController::update() {
    if (MainView::nowinTestMode) return;
    const Input* input = engine().system<Input>();
    if (!input) return;
    if (input->wheelDelta() != 0) wheel(input->wheelDelta());
    if (!scrollEnabled) return;
    const glm::vec2 pointer = input->pointerPosition();
    if (input->pointerPressed() &&
        !touchOnInterfaceButton(pointer, input->screenSize().y, GuiRect{})) {
        dragging = true;
        previous_ = pointer;
    }
    if (input->pointerReleased() && dragging) {
        dragging = false;
        // A last frame of 12 pixels gives 1.2 units, then 1.08, then 0.972 on the following
        // frames.
        coastSpeed = lastDelta * scrollFactor;
    }
    if (dragging) {
        lastDelta = pointer - previous_;
        previous_ = pointer;
        // previous_ is already updated here, so sideways movement is dropped rather than saved up
        // for a later scroll.
        if (std::abs(lastDelta.x) > std::abs(lastDelta.y)) return;
        scrollBy(-lastDelta.y * scrollFactor);
        return;
    }
    if (std::abs(lastDelta.x) > std::abs(lastDelta.y) || coastSpeed.y == 0) return;
    scrollBy(-coastSpeed.y);
    coastSpeed *= kCoastKeep;
}

void RTCameraController::wheel(float notches) {
    // A wheel turned away from the user looks further down the track.
    scrollBy(notches * kWheelStep);
}

void RTCameraController::scrollBy(float dz) {
    Transform& t = transform();
    glm::vec3 p = t.position();
    p.z += dz;
    const auto low = static_cast<float>(Bottomlimit);
    // std::clamp needs low to be no greater than high. With no finish found and both limits 0, the
    // camera is held at 0.
    const auto high = static_cast<float>(std::max(Bottomlimit, endLimit));
    if (p.z <= low || p.z >= high) {
        p.z = std::clamp(p.z, low, high);
        lastDelta = glm::vec2(0.0f);
        coastSpeed = glm::vec2(0.0f);
    }
    t.setPosition(p);
}

}  // namespace lr
