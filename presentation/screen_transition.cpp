/*
 * Keeps a scene change going through one object that repeats its request each frame.
 */
#include "presentation/screen_transition.h"

#include "platform/core/engine.h"
#include "presentation/auto_fade.h"

namespace lr {

void screenTransition::begin(Engine& engine) {
    GameObject* going = engine.find("screenTransition");
    // An object that merely shares the name does not count as a running trip.
    if (going && going->getComponent<screenTransition>()) return;
    engine.createObject("screenTransition").addComponent<screenTransition>();
}

void screenTransition::update() {
    AutoFade::LoadLevelByName(engine(), kTarget, 1, 1, {0, 1, 1, 1});
}

}  // namespace lr
