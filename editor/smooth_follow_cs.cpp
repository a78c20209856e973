/*
 * Shows and hides the rider's effects and turns the camera's z into a distance count. Dust is a
 * per-frame request: emitDust stores a rate, and lateUpdate publishes and clears it. The coin text
 * and key particles run on timers instead, which call their hide methods by the names listed in
 * handlers().
 */
#include "editor/smooth_follow_cs.h"

#include <cmath>

#include "platform/core/engine.h"

namespace lr {

const HandlerTableBase* SmoothFollowCs::handlers() const {
    static const HandlerTable<SmoothFollowCs> table({
        {"Hidecointext", &SmoothFollowCs::Hidecointext},
        {"Hidekeyparticles", &SmoothFollowCs::Hidekeyparticles},
    });
    return &table;
}

void SmoothFollowCs::awake() {
    mee = this;
    for (GameObject* o : {dustParticles.get(), coin3DText.get(), Magnetparticles.get(),
                          keyparticles.get(), magnetIcon.get()}) {
        if (o) o->setActive(false);
    }
}

void SmoothFollowCs::onDestroy() {
    // A newer instance may have taken mee over in its awake; that one stays registered.
    if (mee == this) mee = nullptr;
}

void SmoothFollowCs::fixedUpdate() {
    // With originZ at 1200, z 1225 gives 2.5 and counts 2, while z 1235 gives 3.5 and counts 4.
    const float counted = (transform().position().z - originZ) / kUnitsPerCount;
    distanceTraveled = static_cast<int>(std::nearbyint(counted));
}

void SmoothFollowCs::emitDust(float perSecond) {
    dustAsked_ = perSecond;
}

// The rider asks for dust in its update; whatever it asked for this frame is what flies.
void SmoothFollowCs::lateUpdate() {
    dustRate = dustAsked_;
    dustAsked_ = 0;
    if (dustParticles) dustParticles->setActive(dustRate > 0);
}

void SmoothFollowCs::popCoinText(float drop) {
    if (!coin3DText) return;
    Transform& t = coin3DText->transform();
    // The usual height is read once, before the first drop; read on every pop, it would sink by
    // each drop in turn.
    if (!coinTextPlaced_) {
        coinTextY_ = t.localPosition().y;
        coinTextPlaced_ = true;
    }
    glm::vec3 p = t.localPosition();
    p.y = coinTextY_ - drop;
    t.setLocalPosition(p);
    coin3DText->setActive(true);
    // A hide still pending from an earlier pop would cut this one short.
    cancelInvoke("Hidecointext");
    invoke("Hidecointext", kCoinTextSeconds);
}

void SmoothFollowCs::Hidecointext() {
    if (coin3DText) coin3DText->setActive(false);
}

void SmoothFollowCs::showMagnet(bool shown) {
    for (GameObject* o : {Magnetparticles.get(), magnetIcon.get()}) {
        if (o) o->setActive(shown);
    }
}

void SmoothFollowCs::showKeyParticles() {
    if (!keyparticles) return;
    keyparticles->setActive(true);
    cancelInvoke("Hidekeyparticles");
    invoke("Hidekeyparticles", kKeyParticleSeconds);
}

void SmoothFollowCs::Hidekeyparticles() {
    if (keyparticles) keyparticles->setActive(false);
}

}  // namespace lr
