/*
 * Queues the rise, the fade and the removal at once; the object's life outlasts both tweens.
 */
#include "runner/coin3deffect.h"

#include "platform/core/engine.h"
#include "platform/tween/tween.h"

namespace lr {

void coin3Deffect::start() {
    Tween::moveTo(gameObject(), {.y = kRiseTo, .time = kRiseSeconds, .isLocal = true});
    Tween::fadeTo(gameObject(), {.alpha = 0.0f, .time = kFadeSeconds});
    engine().destroy(gameObject(), kLifeSeconds);
}

}  // namespace lr
