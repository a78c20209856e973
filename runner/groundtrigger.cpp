#include "runner/groundtrigger.h"

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "runner/destroypower.h"
#include "runner/pickup_motion.h"

namespace lr {

void Groundtrigger::onTriggerEnter(Collider& other) {
    GameObject& object = other.gameObject();
    if (object.compareTag("Player")) park();
    if (object.compareTag("Ground")) holdStill(gameObject());
    if (object.compareTag("Obstacle")) nudgePastObstacle();
}

void Groundtrigger::awake() {
    body_ = Ref<Rigidbody>(gameObject().getComponent<Rigidbody>());
}

void Groundtrigger::fixedUpdate() {
    const Rigidbody* body = body_.get();
    if (!body || body->isKinematic() || transform().position().y >= kLostDepth) return;
    holdStill(gameObject());
}

void Groundtrigger::nudgePastObstacle() {
    // The parking sensor rides on this body, so its contacts reach us as well: one landing on
    // an obstacle can arrive twice in the same step and must still move the pick-up only once.
    const double step = time().fixedTime;
    if (step == lastNudgeStep_) return;
    lastNudgeStep_ = step;
    transform().setPosition(transform().position() + glm::vec3(0, 0, kObstacleNudge));
}

void Groundtrigger::park() {
    Destroypower* sensor = Resetobj ? Resetobj->getComponent<Destroypower>() : nullptr;
    if (!sensor) {
        log().write("Groundtrigger on " + gameObject().name() +
                    ": Resetobj carries no Destroypower, so the pick-up cannot park; set it to "
                    "the pick-up's parking sensor");
        return;
    }
    sensor->Reset();
}

}  // namespace lr
