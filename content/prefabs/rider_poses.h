#pragma once

#include "platform/animation/pose_set_def.h"

namespace lr {

/// The rider's poses, one per "AnimCount" value the rider sets: 22 the start stance, 4 the
/// run (a push and a roll in turn), 5 the slide, 30 and 31 the lean of a lane change, 40 the
/// crouch of a ramp launch, 50 flight.
PoseSetDef riderPoses();
/// The board's answers to the same values: tilts into lane changes, nose up off a ramp.
PoseSetDef boardPoses();

}  // namespace lr
