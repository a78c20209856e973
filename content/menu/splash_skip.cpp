/*
 * Polls the input each frame and loads the next scene on the first press; the flag keeps later
 * presses from loading it again.
 */
#include "content/menu/splash_skip.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"

namespace lr {

void SplashSkip::update() {
    const Input* input = engine().system<Input>();
    if (skipped_ || !input) return;
    if (input->pointerPressed() || input->confirmPressed()) {
        skipped_ = true;
        engine().loadScene(1);
    }
}

}  // namespace lr
