/*
 * Sets the "Count" parameter of two animators on a repeating timer: awake() schedules pickMove(),
 * which schedules settle() in turn.
 */
#include "progress/menuanimchange.h"

#include "platform/animation/animator.h"
#include "platform/core/engine.h"

namespace lr {

const HandlerTableBase* Menuanimchange::handlers() const {
    // The timers call methods by these strings, so both names must stay in the table.
    static const HandlerTable<Menuanimchange> table({
        {"pickMove", &Menuanimchange::pickMove},
        {"settle", &Menuanimchange::settle},
    });
    return &table;
}

void Menuanimchange::awake() {
    invokeRepeating("pickMove", kEverySeconds, kEverySeconds);
}

void Menuanimchange::pickMove() {
    if (!enabled()) return;
    setCount(random().range(0, 3));
    invoke("settle", kHoldSeconds);
}

void Menuanimchange::settle() {
    setCount(0);
}

void Menuanimchange::setCount(int value) {
    for (Animator* a : {riderAnimator.get(), boardAnimator.get()}) {
        if (a) a->setInteger("Count", value);
    }
}

}  // namespace lr
