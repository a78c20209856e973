/*
 * Asks the engine for the target scene as soon as it starts.
 */
#include "content/menu/scene_relay.h"

#include "platform/core/engine.h"

namespace lr {

void SceneRelay::start() {
    engine().loadScene(target);
}

}  // namespace lr
