#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "platform/core/transform_watcher.h"

namespace lr {

class GameObject;

enum class Space { World, Self };

/// Position, rotation and scale of an object, relative to its parent.
///
/// The world is left-handed like the game's data: x right, y up, z forward. Euler angles are
/// degrees, applied z, then x, then y, and reported in [0, 360). The transform belongs to its
/// GameObject; parent and children are non-owning links kept consistent by setParent.
class Transform {
public:
    /// Made by its GameObject, which outlives it; a root at the origin, unrotated, scale 1.
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    /// Leaves its parent; its children become roots (their objects are going too).
    ~Transform();

    /// The object it places.
    GameObject& gameObject() const { return *owner_; }

    /// Placement relative to the parent (the world for a root): position in world units,
    /// rotation, scale factors, Euler angles in degrees. Setting one tells the watchers of
    /// this transform and of every descendant.
    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalPosition(const glm::vec3& p);
    void setLocalRotation(const glm::quat& q);
    void setLocalScale(const glm::vec3& s);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);

    /// Placement in the world, through every ancestor. lossyScale is the product of the
    /// scales, exact only without rotated, unevenly scaled ancestors. Setting one changes the
    /// local values so the world ones come out as given.
    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;
    glm::vec3 lossyScale() const;
    void setPosition(const glm::vec3& p);
    void setRotation(const glm::quat& q);
    void setEulerAngles(const glm::vec3& degrees);
    /// Sets position and rotation in one change (what physics writes back each step).
    void setPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    /// The world directions of the object's own +z, +x and +y, unit length.
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    /// Moves by `delta` world units, along the object's own axes (Self) or the world's.
    void translate(const glm::vec3& delta, Space space = Space::Self);
    /// Turns by Euler degrees about the object's own axes (Self) or the world's.
    void rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    /// Turns so forward() points at `worldTarget`, keeping up() as near `worldUp` as it can.
    void lookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

    /// The matrices between this object's space and the world, and points and directions
    /// carried through them (directions by rotation only). The reference is valid until the
    /// next change of this transform or an ancestor.
    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 transformDirection(const glm::vec3& local) const;

    /// The parent; null for a root.
    Transform* parent() const { return parent_; }
    /// Re-parents; with worldPositionStays the object keeps its place in the world.
    /// A null parent makes it a root. Refuses (and returns false) to make a cycle.
    bool setParent(Transform* parent, bool worldPositionStays = true);
    /// The direct children in the order they were attached; child(i) is null past the end.
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    /// A descendant by name, or by a "/"-separated path of names; null when none.
    Transform* find(std::string_view path) const;
    /// Whether `ancestor` is this transform or one above it.
    bool isChildOf(const Transform& ancestor) const;

    /// Watchers hear of every move of this transform or an ancestor (see TransformWatcher).
    /// A watcher must leave before it dies; the transform does not own it.
    void addWatcher(TransformWatcher& watcher);
    void removeWatcher(TransformWatcher& watcher);
    /// Tells this transform's own watchers that its object changed in a way they follow.
    void notifyWatchers();

    /// Between Euler degrees (z, then x, then y) and a rotation; toEuler answers in [0, 360).
    static glm::quat fromEuler(const glm::vec3& degrees);
    static glm::vec3 toEuler(const glm::quat& q);

private:
    void markDirty();
    void addWatchedBelow(int delta);

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable bool worldDirty_ = true;
    std::vector<TransformWatcher*> watchers_;
    int watchedInSubtree_ = 0;  ///< watchers here and in every descendant
};

}  // namespace lr
