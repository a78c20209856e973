/*
 * Closes a pop-up when the name under the pointer equals this object's own name, so the button
 * needs a name no other tappable object shares. press() starts the slide, and its end calls back
 * into DestroyThis().
 */
#include "presentation/close_popup.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "presentation/camera_tap.h"
#include "presentation/on_mouse_down_effect.h"

namespace lr {

const HandlerTableBase* ClosePopup::handlers() const {
    static const HandlerTable<ClosePopup> table({
        {"DestroyThis", &ClosePopup::DestroyThis},
    });
    return &table;
}

void ClosePopup::update() {
    const Input* input = engine().system<Input>();
    if (!input || !input->pointerPressed()) return;
    if (CameraTap::pressedName(engine(), OnMouseDownEffect::kReach) == gameObject().name()) press();
}

void ClosePopup::press() {
    if (GameObject* camera = ScrollCamera.get()) camera->setActive(false);
    GameObject* popup = Popup.get();
    if (!popup) return;
    if (IsRequestPopup) engine().destroy(*popup);
    // Ignoring the time scale lets the slide run in a paused game. The callback goes to this
    // button's object, where the handler is.
    Tween::moveTo(*popup, {.y = kAwayY,
                           .time = kSeconds,
                           .ignoreTimeScale = true,
                           .onComplete = "DestroyThis",
                           .onCompleteTarget = &gameObject()});
}

void ClosePopup::DestroyThis() {
    if (IsRequestPopup && Popup) engine().destroy(*Popup);
}

}  // namespace lr
