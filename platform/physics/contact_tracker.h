#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/tracked.h"
#include "platform/physics/collision.h"

class btCollisionDispatcher;

namespace lr {

class Collider;
class Component;
class GameObject;

/// Turns Bullet's contact manifolds into Enter, Stay and Exit calls.
///
/// After each step every touching pair of colliders is listed under a key made of the two
/// colliders' registration serials, lower first. Comparing this step's sorted list with the
/// last one gives Enter (new), Stay (still there) and Exit (gone: separated, switched off by
/// layer, or a side left the world). Calls go out in key order; for each pair the lower
/// serial's side hears first: its object's components in their order, then its body's object
/// when that is another object, then the same for the other side. The order depends only on
/// what was created in which order, so identical runs replay identically.
///
/// Buffers keep their capacity between steps: once a scene has settled a step allocates
/// nothing.
class ContactTracker {
public:
    /// Solid contacts count from this separation down (Bullet keeps points a little apart).
    static constexpr float kTouchDistance = 0.01f;
    /// Room made up front for the contacts of one step. A run keeps some 40 in touch at its
    /// busiest; growing the lists mid-run would cost allocations in the middle of play.
    static constexpr std::size_t kContactRoom = 256;

    ContactTracker();

    void gather(btCollisionDispatcher& dispatcher);
    void deliver();
    /// Drops every pair silently (the world is going away).
    void clear();

    std::size_t touchingPairs() const { return current_.size(); }

private:
    enum class Phase { Enter, Stay, Exit };

    struct RawPoint {
        std::uint64_t key;
        std::uint32_t sequence;  ///< gather order, to keep sorting stable without allocating
        Collider* a;             ///< lower serial
        Collider* b;
        ContactPoint point;  ///< as seen by a
    };
    struct Pair {
        std::uint64_t key = 0;
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
        std::uint32_t firstPoint = 0;
        std::uint32_t pointCount = 0;
        glm::vec3 relativeVelocity{0.0f};  ///< b's velocity minus a's, before the step
    };

    /// The component's ContactCall bit for a call of this kind.
    static std::uint8_t contactCall(bool trigger, Phase phase);

    void buildPairs();
    void deliverPair(const Pair& pair, Phase phase);
    void deliverSide(Collider& self, Collider& other, const Pair& pair, bool selfIsA, Phase phase);
    void callObject(GameObject& object, Collider& self, Collider& other, bool trigger, Phase phase);

    std::vector<RawPoint> raw_;
    std::vector<Pair> current_;
    std::vector<Pair> previous_;
    std::vector<ContactPoint> points_;   ///< as seen by each pair's a side
    std::vector<ContactPoint> flipped_;  ///< the b side's view of the pair being delivered
    Collision collision_;
    std::span<const ContactPoint> sidePoints_;
    glm::vec3 sideVelocity_{0.0f};
};

}  // namespace lr
