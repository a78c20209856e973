/*
 * Turns swipes into lane changes, jumps and rolls. readSwipes follows the first touch only and
 * picks one move from its distance and main direction. Steering just shifts a clamped target,
 * while Jump and Roll set a state flag and schedule by name the method that clears it.
 */
#include <algorithm>
#include <cmath>

#include "editor/plyer_m_stright.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"

namespace lr {

// One touch gives at most one action, measured from where it began: any action disarms the
// swipe until the finger lifts.
void PlyerMStright::readSwipes() {
    const Input* input = engine().system<Input>();
    if (!input || input->touches().empty()) return;
    const Touch& touch = input->touches().front();
    if (touch.phase == TouchPhase::Began) {
        swipeArmed_ = true;
        pressPoint_ = touch.position;
        return;
    }
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        swipeArmed_ = true;
        return;
    }
    if (!swipeArmed_) return;
    const glm::vec2 d = touch.position - pressPoint_;
    // The longer axis decides: from (300, 400) to (200, 430) the movement is (-100, 30), which
    // steers left if the threshold is below 100. An exact diagonal goes to the vertical branch,
    // where a negative y means a roll.
    if (std::abs(d.x) > std::abs(d.y) && std::abs(d.x) > swipeThreshold_) {
        swipeArmed_ = false;
        if (d.x < 0) {
            steerLeft();
        } else {
            steerRight();
        }
    } else if (std::abs(d.y) > swipeThreshold_) {
        swipeArmed_ = false;
        if (d.y < 0) {
            Roll();
        } else {
            Jump();
        }
    }
}

void PlyerMStright::hop() {
    if (Rigidbody* b = body()) b->addForce({0, kHopForce, 0});
}

void PlyerMStright::steerLeft() {
    // At the bound the target stays put, but the rider still hops.
    targetX_ = std::max(targetX_ - kLaneStep, kLeftBound);
    if (!jumping_ && !Isbooster) hop();
}

void PlyerMStright::steerRight() {
    targetX_ = std::min(targetX_ + kLaneStep, kRightBound);
    if (!jumping_ && !Isbooster) hop();
}

void PlyerMStright::RightTurn() {
    if (isGround) hop();
    // Lanes run from 0 to 2, so a right turn in lane 2 stays there; continueRun puts the rider
    // back in lane 1.
    laneIndex_ = std::min(laneIndex_ + 1, 2);
    if (!jumping_ && !Isbooster) hop();
}

void PlyerMStright::LeftTurn() {
    if (isGround) hop();
    laneIndex_ = std::max(laneIndex_ - 1, 0);
    if (!jumping_ && !Isbooster) hop();
}

void PlyerMStright::Jump() {
    if (!isGround || jumping_ || bonusLevel) return;
    play(jumpClip);
    if (Rigidbody* b = body()) {
        // A body already rising at kRisingBelow or faster gets kRisingJumpForce instead of the
        // normal force.
        b->addForce({0, b->velocity().y < kRisingBelow ? kJumpForce : kRisingJumpForce, 0});
    }
    jumping_ = true;
    if (!StopRun) setPose(random().range(kPoseJump1, kPoseJump3 + 1));
    invoke("endJump", kJumpSeconds);
}

// Also scheduled by continueRun, so it must work when no jump was running. While StopRun is set
// the pose is left alone, which keeps a fallen rider from standing up again.
void PlyerMStright::endJump() {
    if (!StopRun) {
        setPose(kPoseRun);
        clearFlags();
    }
    jumping_ = false;
    applyCollisionRules();
}

void PlyerMStright::Roll() {
    if (shield || bonusLevel || Isbooster) return;
    play(slideClip);
    // In the air a roll only pushes the rider down; no flag or pose changes and no end is
    // scheduled.
    if (!isGround) {
        if (Rigidbody* b = body()) b->addForce({0, -kRollPushDown, 0});
        return;
    }
    if (anim) anim->setBool("Roll", true);
    setPose(kPoseRoll);
    rolling_ = true;
    applyCollisionRules();
    invoke("endRoll", kRollSeconds);
}

void PlyerMStright::endRoll() {
    if (anim) anim->setBool("Roll", false);
    setPose(kPoseRun);
    rolling_ = false;
    applyCollisionRules();
}

void PlyerMStright::Revertback() {
    setPose(kPoseRun);
}

}  // namespace lr
