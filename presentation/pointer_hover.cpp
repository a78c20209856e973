/*
 * Feeds the pointer position to a raycaster each frame, built on the first update that finds both
 * the input and physics systems. It reports the pointer as absent when there is no main camera or
 * a real finger is down.
 */
#include "presentation/pointer_hover.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "presentation/camera_tap.h"

namespace lr {

namespace {

// Entries that stand for the mouse or a key swipe do not count as fingers.
bool fingerDown(const Input& input) {
    return std::any_of(input.touches().begin(), input.touches().end(), [](const Touch& t) {
        return t.fingerId != Input::kMouseFingerId && t.fingerId != Input::kKeySwipeFingerId;
    });
}

}  // namespace

void PointerHover::update() {
    const Input* input = engine().system<Input>();
    PhysicsWorld* world = engine().system<PhysicsWorld>();
    if (!input || !world) return;
    if (!raycaster_) {
        raycaster_ = std::make_unique<PointerRaycaster>(*world, [this](const glm::vec2& pixel) {
            return CameraTap::rayThrough(engine(), pixel).value_or(Ray{});
        });
        // Copied once, at creation; changing reach later has no effect on this raycaster.
        raycaster_->setMaxDistance(reach);
    }
    // Presses are the taps' business (CameraTap); this one only follows where the pointer is.
    const bool present = CameraTap::mainCamera(engine()) && !fingerDown(*input);
    raycaster_->update(input->pointerPosition(), false, present);
}

}  // namespace lr
