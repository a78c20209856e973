/*
 * Reads the other side's object, transform and body through its collider, so a default-made
 * Collision must not be asked.
 */
#include "platform/physics/collision.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace lr {

GameObject& Collision::gameObject() const {
    return other_->gameObject();
}

Transform& Collision::transform() const {
    return other_->transform();
}

Rigidbody* Collision::rigidbody() const {
    return other_->attachedRigidbody();
}

}  // namespace lr
