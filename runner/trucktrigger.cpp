/*
 * Sets a truck driving when the player enters and resets it after a delay, using the Loopmove's
 * enabled flag as the state that start(), onTriggerEnter() and Resetpos() share.
 */
#include "runner/trucktrigger.h"

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "runner/loopmove.h"

namespace lr {

const HandlerTableBase* Trucktrigger::handlers() const {
    static const HandlerTable<Trucktrigger> table({{"Resetpos", &Trucktrigger::Resetpos}});
    return &table;
}

Loopmove* Trucktrigger::mover() {
    Loopmove* m = Truckobj ? Truckobj->getComponent<Loopmove>() : nullptr;
    if (!m && !warned_) {
        log().write("Trucktrigger on " + gameObject().name() +
                    ": Truckobj has no Loopmove to drive; set it to a truck that carries one");
        warned_ = true;
    }
    return m;
}

void Trucktrigger::start() {
    if (Loopmove* m = mover()) {
        m->setEnabled(false);
        truckStart = Truckobj->transform().localPosition();
    }
}

void Trucktrigger::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    Loopmove* m = mover();
    // An enabled mover means a run is under way, so entering again neither restarts the truck nor
    // queues a second Resetpos that could cut a later run short.
    if (!m || m->enabled()) return;
    m->setEnabled(true);
    invoke("Resetpos", Resettime);
}

void Trucktrigger::Resetpos() {
    Loopmove* m = mover();
    if (!m) return;
    Truckobj->transform().setLocalPosition(truckStart);
    m->setEnabled(false);
}

}  // namespace lr
