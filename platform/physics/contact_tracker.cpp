/*
 * Turns Bullet's contact points into Enter, Stay and Exit calls on components. gather() collects
 * the touching points, sorts them by collider pair and folds them into one record per pair;
 * deliver() then compares those records with the previous ones and calls both sides of each pair.
 * The pairs refer to a shared point buffer by index, so each deliver() needs a fresh gather()
 * before it, with no other gather() in between.
 */
#include "platform/physics/contact_tracker.h"

#include <algorithm>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace lr {
namespace {

// The lower id fills the upper 32 bits, so sorting by key orders pairs by lower id, then by
// higher: ids 2 and 7 come before 3 and 4.
std::uint64_t pairKey(std::uint32_t low, std::uint32_t high) {
    return (static_cast<std::uint64_t>(low) << 32) | high;
}

}  // namespace

// One bit per kind of call: a solid contact's bit lies three places above the trigger bit of the
// same phase. callObject() matches it against what a component listens for.
std::uint8_t ContactTracker::contactCall(bool trigger, Phase phase) {
    const int shift = (trigger ? 0 : 3) + static_cast<int>(phase);
    return static_cast<std::uint8_t>(1u << shift);
}

namespace {

// A static collider has no body and counts as standing still.
glm::vec3 velocityBeforeStep(const Collider& c) {
    const Rigidbody* body = c.attachedRigidbody();
    return body ? body->velocityBeforeStep() : glm::vec3(0.0f);
}

}  // namespace

// Room is set aside up front so that ordinary steps need not grow these buffers.
ContactTracker::ContactTracker() {
    raw_.reserve(kContactRoom);
    current_.reserve(kContactRoom);
    previous_.reserve(kContactRoom);
    points_.reserve(kContactRoom);
    flipped_.reserve(kContactRoom);
}

void ContactTracker::gather(btCollisionDispatcher& dispatcher) {
    raw_.clear();
    std::uint32_t sequence = 0;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        for (int j = 0; j < count; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            Collider* c0 = colliderOf(m->getBody0(), pt.m_index0);
            Collider* c1 = colliderOf(m->getBody1(), pt.m_index1);
            // A stale child index gives null, and such a point is dropped.
            if (!c0 || !c1 || c0 == c1) continue;
            const bool trigger = c0->isTrigger() || c1->isTrigger();
            const float distance = pt.getDistance();
            // Bullet also keeps points for shapes that are near but apart. A trigger needs real
            // overlap or touch, while solids count as touching up to kTouchDistance.
            if (distance > (trigger ? 0.0f : kTouchDistance)) continue;
            // Bullet's normal points from body 1 to body 0; ours from the other side to a.
            const bool swapped = c0->id_ > c1->id_;
            // The lower id is made side a, so a pair has the same key whichever order Bullet lists
            // its bodies in.
            RawPoint raw{};
            raw.a = swapped ? c1 : c0;
            raw.b = swapped ? c0 : c1;
            raw.key = pairKey(raw.a->id_, raw.b->id_);
            raw.sequence = sequence++;
            // The stored point lies on b's surface. When the sides are swapped, b is Bullet's body
            // 0, so its point is taken from A and the normal is turned round.
            const btVector3 normal = swapped ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
            raw.point.point = toGlm(swapped ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB());
            raw.point.normal = toGlm(normal);
            raw.point.separation = distance;
            raw.point.thisCollider = raw.a;
            raw.point.otherCollider = raw.b;
            raw_.push_back(raw);
        }
    }
    // std::sort does not keep equal elements in order, so the sequence number breaks ties and a
    // pair's points stay in the order they were gathered.
    std::sort(raw_.begin(), raw_.end(), [](const RawPoint& x, const RawPoint& y) {
        return x.key != y.key ? x.key < y.key : x.sequence < y.sequence;
    });
    buildPairs();
}

// Relies on raw_ being sorted: points of one pair are adjacent, so each run of equal keys becomes
// one Pair.
void ContactTracker::buildPairs() {
    current_.clear();
    points_.clear();
    for (std::size_t i = 0; i < raw_.size();) {
        const RawPoint& head = raw_[i];
        Pair pair;
        pair.key = head.key;
        pair.a = head.a;
        pair.b = head.b;
        pair.trigger = head.a->isTrigger() || head.b->isTrigger();
        // An index, not a pointer, because points_ may still grow and move its storage.
        pair.firstPoint = static_cast<std::uint32_t>(points_.size());
        // The velocity of b as a sees it: a at 3 and b at -2 along one axis give -5. The b side
        // later gets the negated value, 5.
        pair.relativeVelocity = velocityBeforeStep(*head.b) - velocityBeforeStep(*head.a);
        std::size_t end = i;
        while (end < raw_.size() && raw_[end].key == head.key) {
            // Trigger calls pass no points, so a trigger pair keeps a count of 0.
            if (!pair.trigger) points_.push_back(raw_[end].point);
            ++end;
        }
        pair.pointCount = static_cast<std::uint32_t>(points_.size()) - pair.firstPoint;
        current_.push_back(std::move(pair));
        i = end;
    }
}

void ContactTracker::deliver() {
    std::size_t i = 0;
    std::size_t j = 0;
    // Merges two lists sorted by key. With previous keys 5, 8 and current keys 5, 9, pair 5 gets
    // Stay, 8 gets Exit and 9 gets Enter.
    while (i < previous_.size() || j < current_.size()) {
        if (i >= previous_.size() || (j < current_.size() && current_[j].key < previous_[i].key)) {
            deliverPair(current_[j++], Phase::Enter);
        } else if (j >= current_.size() || previous_[i].key < current_[j].key) {
            deliverPair(previous_[i++], Phase::Exit);
        } else if (previous_[i].trigger != current_[j].trigger) {
            // A side switched between solid and trigger: one kind of contact ends, the other
            // begins.
            deliverPair(previous_[i++], Phase::Exit);
            deliverPair(current_[j++], Phase::Enter);
        } else {
            // Stay uses the current record, since the previous one's point indexes refer to a
            // buffer that has been refilled.
            deliverPair(current_[j++], Phase::Stay);
            ++i;
        }
    }
    // This step's pairs become the ones to compare with; the old list is emptied by the next
    // buildPairs().
    std::swap(previous_, current_);
}

// Forgets all pairs without sending Exit, so a pair still touching at the next gather is reported
// as Enter.
void ContactTracker::clear() {
    raw_.clear();
    current_.clear();
    previous_.clear();
    points_.clear();
}

void ContactTracker::deliverPair(const Pair& pair, Phase phase) {
    // A side destroyed since the last step leaves nothing to pass as "the other".
    Collider* a = pair.a.get();
    Collider* b = pair.b.get();
    if (!a || !b) return;
    // Side a, the collider with the lower id, is told first.
    deliverSide(*a, *b, pair, true, phase);
    deliverSide(*b, *a, pair, false, phase);
}

void ContactTracker::deliverSide(Collider& self, Collider& other, const Pair& pair, bool selfIsA,
                                 Phase phase) {
    // Prepares the view that callObject() hands out. An Exit leaves it empty, because the old
    // pair's points are gone by then.
    if (!pair.trigger) {
        sidePoints_ = {};
        sideVelocity_ = glm::vec3(0.0f);
        if (phase != Phase::Exit) {
            const std::span<const ContactPoint> seenByA(points_.data() + pair.firstPoint,
                                                        pair.pointCount);
            if (selfIsA) {
                sidePoints_ = seenByA;
                sideVelocity_ = pair.relativeVelocity;
            } else {
                // The same points from b: on a's surface, normal reversed.
                flipped_.clear();
                for (const ContactPoint& p : seenByA) {
                    // Moving along the normal by the separation goes from b's surface to a's. With
                    // the point at height 1, the normal up and a separation of -0.1, a's surface
                    // is at 0.9.
                    flipped_.push_back({p.point + p.normal * p.separation, -p.normal, p.separation,
                                        p.otherCollider, p.thisCollider});
                }
                sidePoints_ = flipped_;
                sideVelocity_ = -pair.relativeVelocity;
            }
        }
    }
    GameObject& own = self.gameObject();
    callObject(own, self, other, pair.trigger, phase);
    // A collider on the body's own object is skipped here, or its components would be called
    // twice.
    if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &own) {
        callObject(body->gameObject(), self, other, pair.trigger, phase);
    }
}

void ContactTracker::callObject(GameObject& object, Collider& self, Collider& other, bool trigger,
                                Phase phase) {
    if (!object.activeInHierarchy()) return;
    const std::uint8_t wanted = contactCall(trigger, phase);
    const auto& components = object.components();
    // Components added by a handler join from the next step.
    const std::size_t count = components.size();
    // The saved count leaves out components added during the loop, and the live size stops it when
    // a handler shortens the list.
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
        Component& c = *components[i];
        // Checked just before each call, as an earlier handler may have disabled this component.
        if (!c.hearsContact(wanted) || !c.isActiveAndEnabled()) continue;
        if (trigger) {
            switch (phase) {
                case Phase::Enter:
                    c.onTriggerEnter(other);
                    break;
                case Phase::Stay:
                    c.onTriggerStay(other);
                    break;
                case Phase::Exit:
                    c.onTriggerExit(other);
                    break;
            }
        } else {
            // Rebuilt per call: a handler may have kept nothing, but another side's handler
            // must not see this one's view.
            collision_ = Collision(self, other, sidePoints_, sideVelocity_);
            switch (phase) {
                case Phase::Enter:
                    c.onCollisionEnter(collision_);
                    break;
                case Phase::Stay:
                    c.onCollisionStay(collision_);
                    break;
                case Phase::Exit:
                    c.onCollisionExit(collision_);
                    break;
            }
        }
        // A handler may have switched the object off, and then its remaining components hear
        // nothing.
        if (!object.activeInHierarchy()) return;
    }
}

}  // namespace lr
