/*
 * Samples the pointer into a drag distance each frame, then shifts the target's x by it; the two
 * steps share only the stored drag.
 */
#include "course/objects_slide.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/input/input.h"

namespace lr {

void objectsSlide::update() {
    readPointer();
    glide();
}

void objectsSlide::readPointer() {
    const Input* input = engine().system<Input>();
    if (!input) return;
    if (input->pointerPressed()) pressX_ = input->pointerPosition().x;
    if (input->pointerHeld() || input->pointerReleased())
        drag_ = pressX_ - input->pointerPosition().x;
}

void objectsSlide::glide() {
    GameObject* target = targetObj.get();
    if (!target) return;
    Transform& t = target->transform();
    glm::vec3 p = t.position();
    if (p.x > kLeftBound && p.x < kRightBound) {
        const float goal = p.x - drag_ / kPixelsPerUnit;
        // A drag of 100 puts the goal 0.5 to the left, and a 0.02 s frame covers 4% of that. The
        // cap at 1 keeps a long frame from overshooting.
        p.x += (goal - p.x) * std::min(1.0f, 2.0f * time().deltaTime);
    }
    // The rest values lie strictly inside the bounds, so the range test above passes again next
    // frame and the object can still be dragged back.
    if (p.x < kLeftBound) p.x = kLeftRest;
    if (p.x > kRightBound) p.x = kRightRest;
    t.setPosition(p);
}

}  // namespace lr
