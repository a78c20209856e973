/*
 * Spins the coin every frame and returns it to a usable place in two ways: update catches a fall,
 * and a rider's touch schedules Backtostart. Both the rider lookup and the return are delayed
 * calls by name.
 */
#include "runner/cointrotation.h"

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "runner/straight_rider.h"

namespace lr {

const HandlerTableBase* cointRotation::handlers() const {
    static const HandlerTable<cointRotation> table({
        {"Findrider", &cointRotation::Findrider},
        {"Backtostart", &cointRotation::Backtostart},
    });
    return &table;
}

void cointRotation::start() {
    spinStep = random().range(kMinSpin, kMaxSpin);
    startPosition = transform().position();
    startLocalPosition = transform().localPosition();
    invoke("Findrider", kRiderAfter);
}

void cointRotation::Findrider() {
    if (!rider) rider = findFollowedRider(engine());
    // Until this turns true, update only spins the coin.
    riderKnown_ = static_cast<bool>(rider);
}

void cointRotation::update() {
    transform().rotate({spinStep, 0, 0});
    if (!riderKnown_) return;
    const glm::vec3 p = transform().position();
    if (p.y >= kLostBelow) return;
    // Without this the coin would keep its falling speed at the reset height.
    if (Rigidbody* body = gameObject().getComponent<Rigidbody>()) body->setVelocity(glm::vec3(0));
    transform().setPosition({p.x, kResetHeight, p.z});
}

void cointRotation::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("Player")) invoke("Backtostart", kBackAfter);
}

void cointRotation::Backtostart() {
    transform().setPosition(startPosition);
    // Set last, so it wins: if the parent has moved since start, the coin rejoins it at the old
    // offset.
    transform().setLocalPosition(startLocalPosition);
}

}  // namespace lr
