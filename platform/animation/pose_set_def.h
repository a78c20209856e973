#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace lr {

/// A joint's local rotation in a pose, as Euler degrees (the Transform's convention).
struct JointRotation {
    std::string joint;  ///< a descendant's name, or a "/"-separated path below the animator
    glm::vec3 eulerDegrees{0.0f};
};

/// A named pose: rotations for the joints it moves. Joints it leaves out go back to the
/// rotation they had when the skeleton was bound.
struct Pose {
    std::string name;
    std::vector<JointRotation> joints;
};

/// The pose shown while the selecting integer holds `value`. With a `cyclePose`, the two
/// poses alternate, each held for half of `cycleSeconds` (pushing, rolling).
struct PoseChoice {
    int value = 0;
    std::string pose;
    std::string cyclePose;
    float cycleSeconds = 0.0f;
};

/// A pose played for `holdSeconds` when its trigger fires; the trigger is consumed.
struct TriggerPose {
    std::string trigger;
    std::string pose;
    float holdSeconds = 0.5f;
};

/// Everything a procedural pose player needs. Times are seconds of animator time (game time
/// times the animator's speed).
struct PoseSetDef {
    std::vector<Pose> poses;
    std::string selector = "AnimCount";  ///< the integer parameter that picks the pose
    std::vector<PoseChoice> choices;
    std::string fallbackPose;  ///< when no choice matches the selector; empty holds the rest pose
    std::vector<TriggerPose> triggers;
    float blendSeconds = 0.15f;  ///< how long a change of pose takes
};

}  // namespace lr
