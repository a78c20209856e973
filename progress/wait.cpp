/*
 * Starts a routine on awake that loads NextScene, read only after the delay.
 */
#include "progress/wait.h"

#include "platform/core/engine.h"

namespace lr {

void Wait::awake() {
    startRoutine("waitThenLoad", waitThenLoad());
}

Routine Wait::waitThenLoad() {
    co_await WaitForSeconds{kDelaySeconds};
    engine().loadScene(NextScene);
}

}  // namespace lr
