/*
 * Moves a skeleton's joints from the rotation they have now to the one a named pose gives them.
 * bind() looks up the joints the poses mention and keeps their rest rotations, setTarget()
 * restarts the blend clock and has aimAt() record a start and an end per joint, and step()
 * advances the clock and writes the rotation in between. A target chosen before bind() is only
 * remembered; bind() then shows it at once.
 */
#include "platform/animation/pose_player.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"

namespace lr {
namespace {

// A bare name may sit anywhere below the root (skeletons nest: hips/spine/arm), a path is
// taken as it is.
Transform* findJoint(Transform& root, const std::string& name) {
    if (name.find('/') != std::string::npos) return root.find(name);
    for (Transform* c : root.children()) {
        if (c->gameObject().name() == name) return c;
    }
    // A direct child wins over deeper namesakes, but below that the search finishes one branch
    // before the next, so a deep match under the first child beats a shallow one under the second.
    for (Transform* c : root.children()) {
        if (Transform* deeper = findJoint(*c, name)) return deeper;
    }
    return nullptr;
}

}  // namespace

PosePlayer::PosePlayer(PoseSetDef def, std::string owner)
    : def_(std::move(def)), owner_(std::move(owner)) {
    if (!std::isfinite(def_.blendSeconds) || def_.blendSeconds < 0) def_.blendSeconds = 0;
}

const Pose* PosePlayer::pose(const std::string& name) const {
    for (const Pose& p : def_.poses) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

void PosePlayer::bind(Transform& root, Log& log) {
    joints_.clear();
    std::vector<std::string> missing;
    for (const Pose& p : def_.poses) {
        for (const JointRotation& j : p.joints) {
            const bool known = std::any_of(joints_.begin(), joints_.end(),
                                           [&](const Joint& k) { return k.name == j.joint; });
            if (known || std::find(missing.begin(), missing.end(), j.joint) != missing.end()) {
                continue;
            }
            Transform* t = findJoint(root, j.joint);
            if (!t) {
                missing.push_back(j.joint);
                continue;
            }
            const glm::quat r = t->localRotation();
            joints_.push_back(Joint{j.joint, &t->gameObject(), r, r, r});
        }
    }
    for (const std::string& m : missing) {
        log.write("Animator on " + owner_ + ": no joint \"" + m +
                  "\" below the object; add a child of that name or fix the pose");
    }
    // Set before step(), which returns early while unbound.
    bound_ = true;
    aimAt(pose(target_));
    blendElapsed_ = blendSeconds_;  // a fresh skeleton starts on its pose, not blending in
    step(0.0f);
}

void PosePlayer::aimAt(const Pose* p) {
    for (Joint& j : joints_) {
        if (!j.object) continue;
        j.from = j.object->transform().localRotation();
        j.to = j.rest;
        if (!p) continue;
        for (const JointRotation& r : p->joints) {
            if (r.joint == j.name) j.to = Transform::fromEuler(r.eulerDegrees);
        }
    }
}

void PosePlayer::setTarget(const std::string& poseName, float blendSeconds) {
    const Pose* p = pose(poseName);
    const std::string wanted = p ? poseName : std::string();
    // Asking again for the pose in force must not restart the blend, so callers may repeat the
    // call every frame.
    if (wanted == target_) return;
    target_ = wanted;
    blendElapsed_ = 0.0f;
    blendSeconds_ =
        std::isfinite(blendSeconds) && blendSeconds >= 0 ? blendSeconds : def_.blendSeconds;
    if (bound_) aimAt(p);
}

float PosePlayer::blendProgress() const {
    if (blendSeconds_ <= 0) return 1.0f;
    return std::clamp(blendElapsed_ / blendSeconds_, 0.0f, 1.0f);
}

void PosePlayer::step(float seconds) {
    // Zero passes on purpose: bind() relies on step(0) to write the joints.
    if (!bound_ || !std::isfinite(seconds) || seconds < 0) return;
    blendElapsed_ += seconds;
    const float t = blendProgress();
    // A quarter of the way through, t = 0.25 gives 0.0625 * 2.5, about 0.16; halfway stays 0.5.
    const float eased = t * t * (3.0f - 2.0f * t);  // no jolt at either end of a blend
    for (Joint& j : joints_) {
        if (j.object) j.object->transform().setLocalRotation(glm::slerp(j.from, j.to, eased));
    }
}

}  // namespace lr
