#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <string>

namespace lr::level_course {

/// Where a straight-track level is ridden, shared by the editor scene and "LevelPlay" so a piece
/// and the finish stand where the player put and saw them.

/// The rider's start marker "Playerpos": on the ground at the start of the course, a little
/// behind where the editor lays its first piece (50 ahead of its camera at z 0), so the rider
/// is rolling when it reaches it.
inline constexpr glm::vec3 kPlayerpos{0.0f, 2.1f, 10.0f};

/// The finish markers "Endpoint0".."Endpoint9": a level's distance index picks one. The first
/// stands 250 from the start, seven seconds of riding at the rider's 35 a second; each further
/// one 250 on, so the longest level is a ride of about 70 seconds.
inline constexpr int kEndpointCount = 10;
inline constexpr float kFirstEndpointZ = 250.0f;
inline constexpr float kEndpointStep = 250.0f;
constexpr glm::vec3 endpoint(int index) {
    return {0.0f, 0.0f, kFirstEndpointZ + kEndpointStep * static_cast<float>(index)};
}
inline std::string endpointName(int index) {
    return "Endpoint" + std::to_string(index);
}
/// The distance index a new level in the editor starts with, and so the one it is saved with:
/// the fourth marker, a ride of about 30 seconds, long enough for a dozen pieces.
inline constexpr int kNewLevelEndpoint = 3;

/// The finish trigger "LevelCompTrigger": across all three lanes and high enough that a rider
/// jumping or flying over the line still meets it.
inline constexpr glm::vec3 kFinishTriggerSize{30.0f, 60.0f, 4.0f};

/// The ground plane the pieces stand on, tagged "Ground": wide enough that a rider steered to
/// the outer lane still has ground, long enough to run past the last finish marker.
inline constexpr float kGroundWidth = 60.0f;
inline constexpr float kGroundBehind = 200.0f;
inline constexpr float kGroundPastLastEndpoint = 400.0f;

/// Gravity of straight-track levels, as in the endless run.
inline constexpr glm::vec3 kGravity{0.0f, -100.0f, 0.0f};

/// The rider's mass. The rider's pushes are tens of thousands (a jump 35,000, a lane hop
/// 15,000); at mass 20 a jump leaves the ground at 35 a second and rises 6 under gravity 100,
/// over a piece a third of the rider's height, a hop rises 1, and the booster's forward push of
/// 150 a frame adds about 9 a second each second.
inline constexpr float kRiderMass = 20.0f;

}  // namespace lr::level_course
