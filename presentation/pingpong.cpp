/*
 * Runs an opening tween, then two handlers that schedule each other by name for as long as the
 * invokes are delivered.
 */
#include "presentation/pingpong.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace lr {

const HandlerTableBase* Pingpong::handlers() const {
    // These strings must match the names passed to invoke.
    static const HandlerTable<Pingpong> table({
        {"youBlink1", &Pingpong::youBlink1},
        {"youBlink2", &Pingpong::youBlink2},
    });
    return &table;
}

void Pingpong::start() {
    Tween::scaleTo(gameObject(),
                   {.x = kSmall, .y = kSmall, .time = 0.5f, .delay = 2, .ease = "linear"});
    Tween::fadeTo(gameObject(), {.alpha = 1, .time = 0.5f, .delay = 2, .ease = "linear"});
    // The opening tweens end at 2.5 s. This first pulse aims at the size already reached, so
    // growth begins with youBlink2 at 4 s.
    invoke("youBlink1", 3);
}

void Pingpong::pulseTo(float size) {
    Tween::scaleTo(gameObject(),
                   {.x = size, .y = size, .time = kPulseSeconds, .ease = "easeOutElasticOrlin"});
}

void Pingpong::youBlink1() {
    pulseTo(kSmall);
    invoke("youBlink2", kPulseEvery);
}

void Pingpong::youBlink2() {
    pulseTo(1);
    invoke("youBlink1", kPulseEvery);
}

}  // namespace lr
