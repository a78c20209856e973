#pragma once

#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/pose_set_def.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;
class Transform;
class Log;

/// Poses a skeleton (named child transforms) by blending joint rotations toward the pose its
/// caller picks. It owns no transforms: the joints are the object's children, found by name
/// when bound, and written every step.
class PosePlayer {
public:
    /// Keeps the definition; `owner` names the object in log lines.
    PosePlayer(PoseSetDef def, std::string owner);

    /// Finds the joints below `root` and remembers their rest rotations. Missing joints are
    /// logged once; the others still move.
    void bind(Transform& root, Log& log);
    bool bound() const { return bound_; }

    /// Shows `poseName` (empty or unknown: the rest pose), blending over `blendSeconds` (the
    /// set's blend time when negative); a change of pose mid-blend starts from where the
    /// joints are now.
    void setTarget(const std::string& poseName, float blendSeconds = -1.0f);
    /// Moves `seconds` of animator time on. 0 changes nothing.
    void step(float seconds);

    const std::string& target() const { return target_; }
    /// 0..1 through the current blend; 1 when the joints sit on the target.
    float blendProgress() const;
    const PoseSetDef& def() const { return def_; }
    const Pose* pose(const std::string& name) const;
    /// The joints that were found, in the order first named by the poses.
    std::size_t jointCount() const { return joints_.size(); }

private:
    struct Joint {
        std::string name;
        Ref<GameObject> object;  ///< a joint destroyed with its object simply stops moving
        glm::quat rest{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat from{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat to{1.0f, 0.0f, 0.0f, 0.0f};
    };

    void aimAt(const Pose* pose);

    PoseSetDef def_;
    std::string owner_;
    std::vector<Joint> joints_;
    std::string target_;
    float blendElapsed_ = 0.0f;
    float blendSeconds_ = 0.0f;
    bool bound_ = false;
};

}  // namespace lr
