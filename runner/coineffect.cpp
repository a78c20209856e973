#include "runner/coineffect.h"

#include "platform/core/engine.h"
#include "platform/physics/collider.h"

namespace lr {

void coineffect::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    const glm::vec3 at = transform().position() + glm::vec3(0, kRaise, 0);
    // A missing resource is already a contract error from instantiate.
    if (GameObject* burst = engine().instantiate(kResource, at, transform().rotation())) {
        engine().destroy(*burst, kLifeSeconds);
    }
}

}  // namespace lr
