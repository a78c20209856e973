/*
 * Turns pointer samples into mouse calls on components. update() casts a ray for the sample,
 * compares the object it meets with the hovered one, then takes the press, drag or release branch
 * from held and wasHeld_; send() passes the event on to the object's components. The hovered and
 * pressed objects outlive a call only as Ref<>s, read again through get() before use.
 */
#include "platform/physics/pointer_raycaster.h"

#include <utility>

#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"

namespace lr {

PointerRaycaster::PointerRaycaster(PhysicsWorld& world, RayFunction rayThroughPixel)
    : world_(world), rayThroughPixel_(std::move(rayThroughPixel)) {}

void PointerRaycaster::update(const glm::vec2& pixel, bool held, bool present) {
    GameObject* over = nullptr;
    if (present && rayThroughPixel_) {
        if (auto hit = world_.raycast(rayThroughPixel_(pixel), maxDistance_, layerMask_)) {
            over = hit->gameObject;
        }
    }
    // Losing the pointer counts as letting go: a press in progress takes the release branch below
    // and its object hears onMouseUp.
    held = held && present;

    if (over != hovered_.get()) {
        if (GameObject* old = hovered_.get()) send(*old, Event::Exit);
        hovered_ = over;
        if (over) send(*over, Event::Enter);
    }
    if (held && !wasHeld_) {
        pressed_ = over;
        if (over) send(*over, Event::Down);
    } else if (held) {
        if (GameObject* p = pressed_.get()) send(*p, Event::Drag);
    } else if (wasHeld_) {
        if (GameObject* p = pressed_.get()) send(*p, Event::Up);
        pressed_.reset();
    }
    wasHeld_ = held;
}

void PointerRaycaster::send(GameObject& object, Event event) {
    if (!object.activeInHierarchy() || object.isDestroyed()) return;
    const auto& components = object.components();
    // Components added by a handler wait for the next event, and the second loop test covers a
    // list that shrinks.
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
        Component& c = *components[i];
        if (!c.isActiveAndEnabled()) continue;
        switch (event) {
            case Event::Down:
                c.onMouseDown();
                break;
            case Event::Up:
                c.onMouseUp();
                break;
            case Event::Drag:
                c.onMouseDrag();
                break;
            case Event::Enter:
                c.onMouseEnter();
                break;
            case Event::Exit:
                c.onMouseExit();
                break;
        }
    }
}

}  // namespace lr
