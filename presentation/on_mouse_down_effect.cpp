#include "presentation/on_mouse_down_effect.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "presentation/camera_tap.h"

namespace lr {

// The press is found by the same ray the menus resolve taps by, so feedback and action agree.
void OnMouseDownEffect::update() {
    const Input* input = engine().system<Input>();
    if (!input || !input->pointerPressed()) return;
    if (CameraTap::pressedName(engine(), kReach) == gameObject().name()) press();
}

void OnMouseDownEffect::press() {
    GameObject& o = gameObject();
    if (Tween::isTweening(o)) return;
    const glm::vec3 s = transform().localScale();
    if (scale)
        Tween::scaleFrom(o, {.value = glm::vec3(s.x * kSqueeze, s.y * kSqueeze, kSqueezeDepth),
                             .time = kSeconds});
    if (fade) Tween::fadeFrom(o, {.alpha = 0.5f, .time = kSeconds});
    if (posY)
        Tween::moveFrom(
            o, {.y = transform().localPosition().y - 0.1f, .time = kSeconds, .isLocal = true});
}

}  // namespace lr
