/*
 * Watches for a press that lands on its own object, matched by name, and answers with a short
 * scale tween.
 */
#include "content/menu/press_feedback.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "presentation/camera_tap.h"

namespace lr {

void PressFeedback::update() {
    const Input* input = engine().system<Input>();
    // A press during a tween would take a half-way scale as the size to return to.
    if (!input || !input->pointerPressed() || Tween::isTweening(gameObject())) return;
    if (CameraTap::pressedName(engine(), kUnlimited) != gameObject().name()) return;
    const glm::vec3 s = transform().localScale();
    // The tween starts squeezed and ends at the present scale: a width of 1 starts at 0.8.
    Tween::scaleFrom(gameObject(), {.value = glm::vec3(s.x * kSqueeze, s.y * kSqueeze, s.z),
                                    .time = kSeconds,
                                    .ease = "easeOutBack"});
}

}  // namespace lr
