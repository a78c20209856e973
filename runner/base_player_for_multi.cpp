#include "runner/base_player_for_multi.h"

#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"

namespace lr {

void BasePlayerForMulti::StopAtFinish() {
    Isstop = true;
    if (Rigidbody* body = gameObject().getComponent<Rigidbody>()) {
        body->setVelocity(glm::vec3(0.0f));
        engine().destroy(*body);
    }
}

}  // namespace lr
