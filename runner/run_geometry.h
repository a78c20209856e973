#pragma once

#include <array>

namespace lr::run_geometry {

/// Where the three lanes run across the road (x, world units), left to right: the rider snaps
/// to them and the track lays its coins, obstacles and strips on them. The right lane is a
/// little nearer the middle than the left, as the road was first drawn.
inline constexpr std::array<float, 3> kLaneX{-6.5f, 0.0f, 6.2f};
/// Height (world units) the booster flight glides to; the sky coins hang there so the flight
/// takes them.
inline constexpr float kFlightHeight = 53.5f;

}  // namespace lr::run_geometry
