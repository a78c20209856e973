#include "runner/charactertrigger.h"

#include "platform/core/game_object.h"
#include "platform/physics/collision.h"

namespace lr {

void Charactertrigger::onCollisionEnter(const Collision& collision) {
    if (collision.gameObject().compareTag("Player")) transform().setPosition(kOutOfTheWay);
}

}  // namespace lr
