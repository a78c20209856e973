/*
 * Pushes the object's body sideways on each physics step, from tilt, arrow keys or on-screen
 * buttons, and draws the controls. The interface pass stores which buttons are held, and the
 * physics step reads those flags.
 */
#include "runner/player_control.h"

#include <cstdio>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/gui.h"

namespace lr {

void playerControl::fixedUpdate() {
    const Input* input = engine().system<Input>();
    Rigidbody* body = gameObject().getComponent<Rigidbody>();
    if (!input) return;
    // Read before the body check, so the on-screen value stays current without a body.
    accelerationX = input->tilt().x;
    if (!body) return;
    // With the default force, a tilt of 0.5 pushes 0.5 · 60 · 2 = 60, as much as a button.
    if (Tiltmode) body->addForce({accelerationX * Pushforce * 2, 0, 0});
    if (input->keyHeld(Key::Right) || rightHeld_) body->addForce({Pushforce, 0, 0});
    if (input->keyHeld(Key::Left) || leftHeld_) body->addForce({-Pushforce, 0, 0});
    if (input->keyPressed(Key::Down) && hinged) {
        hinged = false;
        log().write("playerControl: hinge let go on " + gameObject().name());
    }
}

void playerControl::onGui() {
    char line[48];
    std::snprintf(line, sizeof line, "AccX: %g", static_cast<double>(accelerationX));
    if (accelText_ != line) accelText_ = line;
    Gui::label({0, 0, 100, 100}, accelText_);
    const float w = static_cast<float>(Gui::screenWidth());
    const float h = static_cast<float>(Gui::screenHeight());
    if (Tiltmode) {
        if (Gui::button({0, 0, 100, 50}, "ButtonsMode")) Tiltmode = false;
        // The buttons are not drawn in tilt mode, so a flag left set would go on pushing.
        rightHeld_ = leftHeld_ = false;
        return;
    }
    if (Gui::button({100, 0, 100, 50}, "TiltMode")) Tiltmode = true;
    rightHeld_ = Gui::repeatButton({w - 100, h - 100, 100, 50}, "Right");
    leftHeld_ = Gui::repeatButton({0, h - 100, 100, 50}, "Left");
}

}  // namespace lr
