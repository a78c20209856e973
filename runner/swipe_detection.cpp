/*
 * Turns the first touch's swipe into a target x when the touch ends, then closes part of the
 * remaining gap each frame.
 */
#include "runner/swipe_detection.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/core/engine.h"
#include "platform/input/input.h"

namespace lr {

void swipeDetection::start() {
    Targetx = transform().position().x;
}

void swipeDetection::update() {
    if (const Input* input = engine().system<Input>(); input && !input->touches().empty()) {
        const Touch& touch = input->touches().front();
        if (touch.phase == TouchPhase::Began) startPosition = touch.position;
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            endPosition = touch.position;
            const glm::vec2 d = endPosition - startPosition;
            // Normalising a zero vector would give NaN; a tap's zero direction leaves the target
            // alone.
            direction = glm::length(d) > 1e-5f ? glm::normalize(d) : glm::vec2(0.0f);
            // Within 30 degrees of horizontal: a swipe of (30, 10) has y near 0.32 and counts,
            // (10, 30) has 0.95 and does not.
            const bool level = direction.y > -0.5f && direction.y < 0.5f;
            const float x = transform().position().x;
            if (level && direction.x < 0) Targetx = x - Stepsize;
            if (level && direction.x > 0) Targetx = x + Stepsize;
        }
    }
    glm::vec3 p = transform().position();
    if (p.x >= kMinX && p.x <= kMaxX) {
        // The clamp to 1 keeps a long frame from overshooting the target.
        p.x += (Targetx - p.x) * std::clamp(time().deltaTime * Followrate, 0.0f, 1.0f);
    } else {
        p.x = p.x > kMaxX ? kMaxX : kMinX;
    }
    transform().setPosition(p);
}

}  // namespace lr
