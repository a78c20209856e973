/*
 * Runs the delay as a coroutine started from awake(), so no update method counts time.
 */
#include "presentation/ca_timer.h"

#include "platform/core/engine.h"

namespace lr {

void CaTimer::awake() {
    startRoutine("waitThenLoad", waitThenLoad());
}

Routine CaTimer::waitThenLoad() {
    co_await WaitForSeconds{kDelaySeconds};
    engine().loadScene(1);
}

}  // namespace lr
