#include "runner/looptrack.h"

#include "platform/core/engine.h"

namespace lr {

void LoopTrack::update() {
    // Behind the game-over panel the game is frozen; the scenery must not crawl on.
    if (time().deltaTime <= 0) return;
    transform().setPosition(transform().position() - glm::vec3(0, 0, kStepPerFrame));
}

}  // namespace lr
