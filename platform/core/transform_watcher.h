#pragma once

namespace lr {

/// Hears when a watched transform, or an ancestor of it, moves, and when its object changes
/// layer. Physics watches the transforms of its colliders and bodies, so each step it looks
/// only at what moved instead of at every collider in the scene.
///
/// Calls come in the middle of the change: a watcher takes note and reads nothing back.
class TransformWatcher {
public:
    /// The watched transform or an ancestor of it moved, or its object changed layer. Called
    /// inside the change: take note only.
    virtual void transformMoved() = 0;

protected:
    TransformWatcher() = default;
    TransformWatcher(const TransformWatcher&) = default;
    TransformWatcher& operator=(const TransformWatcher&) = default;
    ~TransformWatcher() = default;
};

}  // namespace lr
