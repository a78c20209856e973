#include "progress/characterchange.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"
#include "progress/menu_new.h"

namespace lr {

const HandlerTableBase* Characterchange::handlers() const {
    static const HandlerTable<Characterchange> table({
        {"PickOtherLook", &Characterchange::PickOtherLook},
    });
    return &table;
}

void Characterchange::awake() {
    Mee = this;
    PickOtherLook();
}

void Characterchange::onDestroy() {
    if (Mee == this) Mee = nullptr;
}

void Characterchange::PickOtherLook() {
    // Nine draws for ten looks: the draw that would land on the player's own rider moves one
    // up, so the player's own look never comes.
    const int r = random().range(1, 10);
    const int index = r == Menu_New::myIndex ? r : r - 1;
    look_ = index + 1;
    if (auto* renderer = gameObject().getComponent<MeshRenderer>()) {
        Material& m = renderer->material();
        m.name = "Character" + std::to_string(look_);
        m.colour = lookColours[static_cast<std::size_t>(index)];
    }
}

}  // namespace lr
