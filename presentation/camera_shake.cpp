/*
 * Jitters position and rotation around the pose that Shake() stores, once a frame. The strength
 * falls by a fixed amount per frame, not per second: from 0.3 by 0.002, about 150 frames.
 */
#include "presentation/camera_shake.h"

#include "platform/core/engine.h"
#include "platform/ui/gui.h"

namespace lr {
namespace {
// Draws points in a cube until one lies inside the sphere, which keeps the spread even; about half
// the draws succeed.
glm::vec3 insideUnitSphere(Random& random) {
    for (;;) {
        const glm::vec3 p(random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f),
                          random.range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}
}  // namespace

void cameraShake::Shake() {
    originPosition_ = transform().position();
    originRotation_ = transform().rotation();
    shake_intensity = kStartIntensity;
    shake_decay = kDecay;
}

void cameraShake::update() {
    if (shake_intensity <= 0) return;
    Random& r = random();
    // Offsets start from the stored pose, not the current one, so they do not add up over the
    // frames.
    transform().setPosition(originPosition_ + insideUnitSphere(r) * shake_intensity);
    const float spread = shake_intensity * 0.2f;
    glm::quat q = originRotation_;
    q.x += r.range(-spread, spread);
    q.y += r.range(-spread, spread);
    q.z += r.range(-spread, spread);
    q.w += r.range(-spread, spread);
    // The transform keeps rotations unit length; the shake's slight skew goes with that.
    transform().setRotation(glm::normalize(q));
    shake_intensity -= shake_decay;
}

void cameraShake::onGui() {
    if (Gui::button({20, 40, 80, 20}, "Shake")) Shake();
}

}  // namespace lr
