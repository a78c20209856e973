/*
 * Stores each placement relative to its parent and builds world matrices on demand, caching them
 * until the transform or an ancestor changes. Setters write local values and call markDirty, which
 * notifies watchers and invalidates the subtree; world-space setters first convert through the
 * parent. The cache rests on one invariant: everything below a dirty transform is dirty too, so
 * markDirty can stop early. Watcher counts per subtree carry notifications past that shortcut, and
 * setParent moves links and counts together.
 */
#include "platform/core/transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/core/game_object.h"

namespace lr {
namespace {

// Brings an angle into [0, 360): -30 becomes 330 and 750 becomes 30.
float wrapDegrees(float d) {
    float r = std::fmod(d, 360.0f);
    if (r < 0) r += 360.0f;
    // fmod can land exactly on 360 after the add for tiny negatives.
    return r >= 360.0f ? 0.0f : r;
}

}  // namespace

Transform::~Transform() {
    // Detaching through setParent also takes this subtree's watcher count off the old ancestors.
    setParent(nullptr, false);
    for (Transform* c : children_) c->parent_ = nullptr;
}

glm::quat Transform::fromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::toEuler(const glm::quat& q) {
    // The matrix of qy*qx*qz; R(r, c) is m[c][r] in glm's column-major layout.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push this element slightly past 1, where asin would give NaN.
    const float r12 = std::clamp(m[2][1], -1.0f, 1.0f);
    const float x = std::asin(-r12);
    float y = 0;
    float z = 0;
    if (std::abs(r12) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = ±90 degrees, y and z turn about the same axis, so z stays 0 and y carries both:
        // (90, 30, 10) reads back as about (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
    }
    const glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    return {wrapDegrees(d.x), wrapDegrees(d.y), wrapDegrees(d.z)};
}

void Transform::markDirty() {
    // Watchers are called before the dirty flag is set, so transformMoved may still read the old
    // world matrix here. It must not add or remove watchers on this transform, as that would
    // invalidate the loop.
    for (TransformWatcher* w : watchers_) w->transformMoved();
    // When the subtree count equals this transform's own watchers, no descendant is watched and
    // the walk can end.
    if (worldDirty_) {
        // Every descendant is dirty already; only the watched ones still need to hear of it.
        if (watchedInSubtree_ == static_cast<int>(watchers_.size())) return;
        for (Transform* c : children_) {
            if (c->watchedInSubtree_ > 0) c->markDirty();
        }
        return;
    }
    worldDirty_ = true;
    for (Transform* c : children_) c->markDirty();
}

void Transform::notifyWatchers() {
    for (TransformWatcher* w : watchers_) w->transformMoved();
}

void Transform::addWatcher(TransformWatcher& watcher) {
    // Duplicates are kept: a watcher added twice is called twice per move and needs two removals.
    watchers_.push_back(&watcher);
    addWatchedBelow(1);
}

void Transform::removeWatcher(TransformWatcher& watcher) {
    auto it = std::find(watchers_.begin(), watchers_.end(), &watcher);
    if (it == watchers_.end()) return;
    watchers_.erase(it);
    addWatchedBelow(-1);
}

void Transform::addWatchedBelow(int delta) {
    // Ancestors include this subtree in their counts, so a change has to climb to the root.
    for (Transform* t = this; t; t = t->parent_) t->watchedInSubtree_ += delta;
}

void Transform::setLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    markDirty();
}

void Transform::setLocalRotation(const glm::quat& q) {
    // Normalizing here stops rounding errors from building up when rotations are multiplied
    // repeatedly.
    localRotation_ = glm::normalize(q);
    markDirty();
}

void Transform::setLocalScale(const glm::vec3& s) {
    localScale_ = s;
    markDirty();
}

glm::vec3 Transform::localEulerAngles() const {
    return toEuler(localRotation_);
}

void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
    setLocalRotation(fromEuler(degrees));
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        // Scale applies first, then rotation, then translation: with scale 2 and position (5, 0,
        // 0), an unrotated root takes the local point (1, 0, 0) to (7, 0, 0).
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                          glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
        // The recursion refreshes dirty ancestors first, so a transform is not marked clean
        // beneath a dirty one.
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorldMatrix()[3]);
}

glm::quat Transform::rotation() const {
    // Multiplies up the parent chain instead of using the cached matrix, whose axes also contain
    // scale.
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::eulerAngles() const {
    return toEuler(rotation());
}

glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(const glm::vec3& p) {
    setLocalPosition(parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p);
}

void Transform::setRotation(const glm::quat& q) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::setEulerAngles(const glm::vec3& degrees) {
    setRotation(fromEuler(degrees));
}

void Transform::setPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    if (parent_) {
        localPosition_ = glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f));
        localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * q);
    } else {
        localPosition_ = p;
        localRotation_ = glm::normalize(q);
    }
    // Both fields are written before this single call, so watchers hear of one move rather than
    // two.
    markDirty();
}

void Transform::translate(const glm::vec3& delta, Space space) {
    setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat r = fromEuler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        setLocalRotation(localRotation_ * r);
    } else {
        setRotation(r * rotation());
    }
}

void Transform::lookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 dir = worldTarget - position();
    // A target within about a millionth of a unit gives no usable direction, so the rotation is
    // kept.
    if (glm::dot(dir, dir) < 1e-12f) return;
    // quatLookAtLH: +z looks at the target, matching our left-handed forward.
    setRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::transformDirection(const glm::vec3& local) const {
    return rotation() * local;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

bool Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return true;
    // Since isChildOf counts a transform as its own child, this also refuses making it its own
    // parent.
    if (parent && parent->isChildOf(*this)) return false;
    // The world placement has to be read before the links change, while the old parent still
    // defines it.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_->addWatchedBelow(-watchedInSubtree_);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        parent_->addWatchedBelow(watchedInSubtree_);
    }
    if (worldPositionStays) {
        // World scale 2 under a new parent of scale 4 gives local scale 0.5. The next call's
        // markDirty covers this write too.
        localScale_ = parent_ ? worldScale / parent_->lossyScale() : worldScale;
        setPositionAndRotation(worldPos, worldRot);
    } else {
        markDirty();
    }
    owner_->onParentChanged();
    return true;
}

Transform* Transform::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    // Each path segment is matched against direct children only. With two children named "Body",
    // "Body/Arm" tries the second if the first has no "Arm".
    for (Transform* c : children_) {
        if (c->owner_->name() != head) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* found = c->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace lr
