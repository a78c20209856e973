#include "runner/coineffectspawn.h"

#include "platform/core/game_object.h"

namespace lr {

const HandlerTableBase* coineffectspawn::handlers() const {
    static const HandlerTable<coineffectspawn> table({{"Disableit", &coineffectspawn::Disableit}});
    return &table;
}

void coineffectspawn::onEnable() {
    invoke("Disableit", kShownSeconds);
}

void coineffectspawn::onDisable() {
    // Delayed calls outlive deactivation; a stale one would cut the next flash short.
    cancelInvoke("Disableit");
}

void coineffectspawn::Disableit() {
    gameObject().setActive(false);
}

}  // namespace lr
