/*
 * Casts the pointer's ray into the physics world each frame, records the body met on a press, and
 * moves that body along with the ray while the pointer is held over it.
 */
#include "editor/camnew10.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "presentation/camera_tap.h"

namespace lr {

void camnew10::update() {
    const Input* input = engine().system<Input>();
    PhysicsWorld* world = engine().system<PhysicsWorld>();
    if (!input || !world) return;
    const std::optional<Ray> ray = CameraTap::rayThrough(engine(), input->pointerPosition());
    if (!ray) return;
    const std::optional<RaycastHit> hit = world->raycast(*ray, kReach);
    // A press that meets nothing, or a kinematic body, leaves the earlier pick and distance in
    // place.
    if (input->pointerPressed() && hit && hit->rigidbody && !hit->rigidbody->isKinematic()) {
        picked_ = hit->rigidbody;
        distance_ = hit->distance;
    }
    Rigidbody* body = picked_.get();
    if (!NeedMouseOver || !body || !input->pointerHeld()) return;
    // Something in front of the body, or a pointer that has slipped off it, pauses the move
    // without dropping the pick.
    if (!hit || hit->rigidbody != body) return;
    const glm::vec3 onRay = ray->pointAt(distance_);
    glm::vec3 p = body->transform().position();
    if (KeepXDistance) p.x = onRay.x;
    if (KeepYDistance) p.y = onRay.y;
    if (KeepZDistance) p.z = onRay.z;
    body->setPosition(p);
}

}  // namespace lr
