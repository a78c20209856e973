/*
 * Moves a rigid body by pointer movement, with the work split between frames and physics steps. A
 * frame update casts a ray on a press to see whether this object was touched, and watches for the
 * release; the physics step moves the body while the drag is on. Both share the previous pointer
 * position, which the press seeds and each moving step advances.
 */
#include "editor/drag2.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/camera_ray.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "presentation/camera_tap.h"

namespace lr {

void Drag2::start() {
    if (!cam) cam = CameraTap::mainCamera(engine());
    if (!cam) log().write("Can't find camera tagged MainCamera");
}

bool Drag2::touchedMe(glm::vec2 pointer) const {
    const Camera* camera = cam.get();
    const Input* input = engine().system<Input>();
    PhysicsWorld* world = engine().system<PhysicsWorld>();
    if (!camera || !input || !world) return false;
    const Ray ray = screenPointToRay(pointer, glm::vec2(input->screenSize()),
                                     camera->transform().localToWorldMatrix(), camera->fieldOfView,
                                     camera->nearClip);
    const std::optional<RaycastHit> hit = world->raycast(ray);
    if (!hit) return false;
    const Rigidbody* body = gameObject().getComponent<Rigidbody>();
    // Comparing rigid bodies as well lets a collider on another object start the drag, as long as
    // it belongs to this object's body.
    return hit->gameObject == &gameObject() || (body && hit->rigidbody == body);
}

void Drag2::update() {
    const Input* input = engine().system<Input>();
    if (!input) return;
    if (input->pointerPressed() && touchedMe(input->pointerPosition())) {
        following_ = true;
        // Without this the first step would measure from where the last drag left off, and the
        // body would jump.
        previous_ = input->pointerPosition();
    }
    bool touchEnded = false;
    for (const Touch& t : input->touches())
        touchEnded = touchEnded || t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    if (following_ && (input->pointerReleased() || touchEnded)) stop();
}

void Drag2::fixedUpdate() {
    const Input* input = engine().system<Input>();
    Rigidbody* body = gameObject().getComponent<Rigidbody>();
    if (!following_ || !input || !body) return;
    const glm::vec2 moved = (input->pointerPosition() - previous_) * kPixelsToWorld;
    // Updated only when the movement is used, so frames between physics steps add up: 10 pixels
    // over two frames move the body 0.4 once.
    previous_ = input->pointerPosition();
    body->setPosition(transform().position() + glm::vec3(moved.x, moved.y, 0.0f));
}

void Drag2::stop() {
    following_ = false;
    dragStops = true;
}

}  // namespace lr
