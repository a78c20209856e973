/*
 * Runs one flight per activation: enabling schedules the end, update homes in on the rider, and
 * Deactivate switches the object off.
 */
#include "runner/coinspawn.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace lr {

const HandlerTableBase* Coinspawn::handlers() const {
    static const HandlerTable<Coinspawn> table({{"Deactivate", &Coinspawn::Deactivate}});
    return &table;
}

void Coinspawn::onEnable() {
    if (!Playermove) Playermove = engine().findWithTag("Player");
    invoke("Deactivate", kFlightSeconds);
}

void Coinspawn::onDisable() {
    // Delayed calls outlive deactivation; a stale one would cut the next flight short.
    cancelInvoke("Deactivate");
}

void Coinspawn::update() {
    if (!Playermove) return;
    const glm::vec3 here = transform().position();
    // A 0.02 s frame covers 0.2 of the way, so 10 units shrink to 8; the clamp stops frames over
    // 0.1 s from overshooting.
    const float share = std::clamp(time().deltaTime * kHoming, 0.0f, 1.0f);
    transform().setPosition(here + (Playermove->transform().position() - here) * share);
}

void Coinspawn::Deactivate() {
    gameObject().setActive(false);
}

}  // namespace lr
