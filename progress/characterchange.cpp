#include "progress/characterchange.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"
#include "runner/player.h"

namespace lr {

const HandlerTableBase* Characterchange::handlers() const {
    static const HandlerTable<Characterchange> table({
        {"PickOtherLook", &Characterchange::PickOtherLook},
    });
    return &table;
}

void Characterchange::PickOtherLook() {
    // The rider's look in use is 0-based; ours are numbered from 1.
    const int worn = Player::Mee ? Player::Mee->Charindexvalue + 1 : 0;
    // Nine looks are left to choose from: draw among them and skip the one worn.
    int pick = random().range(1, 10);
    if (pick >= worn && worn >= 1) ++pick;
    look_ = pick;
    if (auto* r = gameObject().getComponent<MeshRenderer>()) {
        Material& m = r->material();
        m.name = "Character" + std::to_string(look_);
        m.colour = lookColours[static_cast<std::size_t>(look_ - 1)];
    }
}

}  // namespace lr
