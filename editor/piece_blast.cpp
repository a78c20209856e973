/*
 * The first contact on the rider's layer hides the charge and swells the burst, which a delayed
 * call by name hides again.
 */
#include "editor/piece_blast.h"

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_system.h"

namespace lr {

const HandlerTableBase* PieceBlast::handlers() const {
    // The key must match the name passed to invoke.
    static const HandlerTable<PieceBlast> table({{"EndBlast", &PieceBlast::EndBlast}});
    return &table;
}

void PieceBlast::onTriggerEnter(Collider& other) {
    if (blown_ || other.gameObject().layer() != riderLayer) return;
    blown_ = true;
    if (GameObject* c = charge.get()) c->setActive(false);
    GameObject* b = burst.get();
    if (!b) return;
    b->setActive(true);
    if (engine().system<TweenSystem>()) {
        Tween::scaleTo(
            *b, {.value = glm::vec3(burstScale), .time = kSwellSeconds, .ease = "easeOutExpo"});
    } else {
        b->transform().setLocalScale(glm::vec3(burstScale));
    }
    // Counted from the contact, not the swell's end: 0.6 s less the 0.35 s swell leaves about 0.25
    // s at full size.
    invoke("EndBlast", kShowSeconds);
}

void PieceBlast::EndBlast() {
    if (GameObject* b = burst.get()) b->setActive(false);
}

}  // namespace lr
