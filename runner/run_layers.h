#pragma once

namespace lr::run_layers {

/// The physics layers of the run, one list for the rider's rules and the scenes that place
/// things on them.
inline constexpr int kDefault = 0;  ///< ground and pick-ups
inline constexpr int kRider = 1;
inline constexpr int kSlideBarriers = 9;
inline constexpr int kObstacles = 10;
/// Coins live apart from the default layer, which the booster switches off for the rider, so
/// the sky coins of a booster flight can still be taken.
inline constexpr int kCoins = 11;
inline constexpr int kBoosterGround = 12;
/// Bodies of things that hop across the road: they land on the ground but pass through the
/// rider, whose contact with them is their trigger child on the default layer.
inline constexpr int kProps = 13;
/// Triggers that only the rider takes (a hopper's catch): meeting nothing else, they cost the
/// physics no contact work with the road and the coins they pass through.
inline constexpr int kRiderOnly = 14;
/// The rider's own sensors (the magnet collector, the slope sensor). Off the rider's layer, so
/// they never meet the rider they ride on, and so a slide, which switches the rider's layer
/// off against bars, leaves the slope sensor still counting the bars it passes under.
inline constexpr int kRiderSensors = 15;

}  // namespace lr::run_layers
