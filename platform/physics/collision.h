#pragma once

#include <cstddef>
#include <glm/vec3.hpp>
#include <span>

namespace lr {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// One point where two solid colliders touch, as seen by the receiving side.
struct ContactPoint {
    glm::vec3 point{0.0f};   ///< world space, on the other collider's surface
    glm::vec3 normal{0.0f};  ///< unit, world space, pointing from the other collider to this one
    float separation = 0;    ///< metres; negative while the two overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

/// What a collision call receives: the other collider and, for Enter and Stay, the points of
/// this step's contact. It is a view the physics world reuses between calls: read it inside
/// the call and copy what you need to keep (no allocation is made per contact).
class Collision {
public:
    Collision() = default;
    Collision(Collider& thisCollider, Collider& other, std::span<const ContactPoint> contacts,
              const glm::vec3& relativeVelocity)
        : this_(&thisCollider),
          other_(&other),
          contacts_(contacts),
          relativeVelocity_(relativeVelocity) {}

    /// The other side of the contact.
    Collider& collider() const { return *other_; }
    GameObject& gameObject() const;
    Transform& transform() const;
    /// The other collider's body, or null when it is static.
    Rigidbody* rigidbody() const;
    /// The collider of the receiving side (a child's collider when the call reaches the body's
    /// object for a child).
    Collider& thisCollider() const { return *this_; }

    /// Empty for Exit.
    std::span<const ContactPoint> contacts() const { return contacts_; }
    std::size_t contactCount() const { return contacts_.size(); }
    const ContactPoint& contact(std::size_t i) const { return contacts_[i]; }
    /// The other's velocity minus the receiver's, in metres per second, taken before the step
    /// that made the contact (so an impact still shows its speed). Zero for Exit.
    const glm::vec3& relativeVelocity() const { return relativeVelocity_; }

private:
    Collider* this_ = nullptr;
    Collider* other_ = nullptr;
    std::span<const ContactPoint> contacts_;
    glm::vec3 relativeVelocity_{0.0f};
};

}  // namespace lr
