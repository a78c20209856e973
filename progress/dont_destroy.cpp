/*
 * Marks its object on awake, ahead of any later scene load.
 */
#include "progress/dont_destroy.h"

#include "platform/core/engine.h"

namespace lr {

void DontDestroy::awake() {
    engine().dontDestroyOnLoad(gameObject());
}

}  // namespace lr
