#pragma once

#include <glm/vec3.hpp>

namespace lr::run_tuning {

/// The rider's speed for its first four seconds, before the first speed step: a slow roll-in
/// while the camera swings round, so the start reads as a start and not as a teleport.
inline constexpr float kFirstSpeed = 10.0f;

/// Mass 1 makes the rider's pushes read directly as speeds: the 800 hop of a lane change is
/// 800 · 0.02 = 16 units per second up, which under gravity 100 peaks at 1.3 units and is back
/// on the ground in a third of a second: visible, short, and never long enough to miss a lane.
inline constexpr float kRiderMass = 1.0f;

/// The rider's solid body: a capsule, so seams between ground pieces roll under it instead of
/// catching a box edge at speed 85. About a person's height on the game's scale (lanes are 6.5
/// apart, so a radius of 1 leaves clear air between a rider and a neighbouring lane's block).
inline constexpr float kRiderRadius = 1.0f;
inline constexpr float kRiderHeight = 4.2f;
/// The slope sensor sits under the board and reaches a little ahead, so the tilt starts as
/// the board meets the incline.
inline constexpr glm::vec3 kSlopeSensorSize{1.6f, 1.0f, 3.0f};

/// The magnet collector: the two outer lanes from the middle, with room to spare, and far
/// enough ahead that coins fly in before the rider reaches them.
inline constexpr glm::vec3 kMagnetReach{22.0f, 10.0f, 40.0f};

/// Where the single-run rider starts: on a run-up before the first piece, far enough back that
/// the start (eight seconds in which swipes are ignored) and a first run's swipe lesson (from
/// nine seconds on, the rider stops four times and moves 0.8 s per swipe, steered only by the
/// swipe the lesson asks for) both end before the first hazard.
inline constexpr glm::vec3 kRiderStart{0.0f, 3.0f, -360.0f};
/// The run-up reaches a little behind the start.
inline constexpr float kRunUpLength = 420.0f;

/// Flying coins the magnet can have in the air at once, one for each coin it takes during a
/// flight's 0.75 s. Switched on over rows in all three lanes it takes up to 15 in one step (its
/// reach is 40 long and coins lie 10 apart), and at speed 70 five more a lane while they fly.
inline constexpr int kFlyingCoinPool = 30;

/// Effects that can sound at once, the size of the effect pool made before the run starts.
/// A magnet switched on over rows in all three lanes takes up to 15 coins in one step (its
/// reach is 40 long and coins lie 10 apart), at speed 70 it takes two more a lane before
/// those 0.23 s chimes end, and the rider's own jump and power-up sounds come on top.
inline constexpr int kOverlappingEffects = 24;

}  // namespace lr::run_tuning
