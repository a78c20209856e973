/*
 * Runs the follow camera on a short timeline: awake() places it, Makezvalue() shortens the
 * distance after 3 s, and Findplayer() picks the target and starts the following. From then on
 * each physics step moves at the rate left by the step before, then works out the next rate from
 * the rider's motion.
 */
#include "presentation/cameraf.h"

#include "platform/core/engine.h"
#include "presentation/ease_toward.h"

namespace lr {
namespace {
constexpr float kBoostCatchUp = 15.0f;
constexpr float kBoostCatchUpRate = 18.0f;
constexpr float kRateEasing = 5.0f;
constexpr float kSpeedToRate = 1.0f / 5.0f;
}  // namespace

const HandlerTableBase* Cameraf::handlers() const {
    static const HandlerTable<Cameraf> table({
        {"Makezvalue", &Cameraf::Makezvalue},
        {"Findplayer", &Cameraf::Findplayer},
    });
    return &table;
}

void Cameraf::awake() {
    Mee = this;
    // Stored before Resetpos(), which moves the camera to this point.
    Initialpos = transform().position();
    Resetpos();
    followDistance = startDistance;
    invoke("Makezvalue", 3.0f);
    invoke("Findplayer", 7.5f);
}

void Cameraf::onDestroy() {
    if (Mee == this) Mee = nullptr;
}

void Cameraf::Resetpos() {
    transform().setPosition(Initialpos);
    Nowfollow = false;
}

void Cameraf::Makezvalue() {
    followDistance = nearDistance;
}

void Cameraf::Findplayer() {
    followTarget = engine().findWithTag("Player");
    Nowfollow = true;
}

void Cameraf::fixedUpdate() {
    if (Nowfollow) followStep(time().fixedDeltaTime);
}

void Cameraf::followStep(float dt) {
    if (!followTarget) return;
    // Without a reader the rider counts as standing still, so the rate eases down to 0.
    const RiderMotion rider = readRider ? readRider() : RiderMotion{};
    Transform& t = transform();
    const glm::vec3 target = followTarget->transform().position();
    // In a jump the goal is the camera's own height, so y does not change.
    const float y = rider.jumping ? t.position().y : target.y + followHeight;
    t.setPosition(
        easeToward(t.position(), {target.x, y, target.z - followDistance}, followRate, dt));
    t.setLocalEulerAngles({pitch, 0, 0});

    // A speed of 20 gives a rate of 4, or 8% of the gap in a 0.02 s step.
    const float riderRate = rider.speed * kSpeedToRate;
    // A booster start must not leave the rider running out of the picture while the rate
    // eases up: it jumps at once.
    if (rider.boosting) {
        // In a 0.02 s step the share is 0.36 and adds 5.4, so at speed 20 the rate is 9.4 straight
        // away.
        followRate = riderRate + kBoostCatchUp * easeShare(kBoostCatchUpRate, dt);
    } else {
        followRate = easeToward(followRate, riderRate, kRateEasing, dt);
    }
}

void Cameraf::SnapBehind(const glm::vec3& point) {
    // The target's height is preferred to the point's, and followHeight is not added.
    const float y = followTarget ? followTarget->transform().position().y : point.y;
    transform().setPosition({point.x, y, point.z - nearDistance});
    transform().setLocalEulerAngles({snapPitch, 0, 0});
    log().write("In camresetpos");
}

}  // namespace lr
