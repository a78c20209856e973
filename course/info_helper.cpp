/*
 * Starts a routine on awake that waits kSeconds, then destroys its own object.
 */
#include "course/info_helper.h"

#include "platform/core/engine.h"

namespace lr {

void InfoHelper::awake() {
    startRoutine("countDown", countDown());
}

Routine InfoHelper::countDown() {
    co_await WaitForSeconds{kSeconds};
    engine().destroy(gameObject());
}

}  // namespace lr
