#pragma once

#include <array>
#include <string>

namespace lr {

class PrefabRegistry;

/// The straight course's five power-up templates, by the resource paths the track copies them
/// from, in its order: magnet, rocket, key, shield, double coins. They look as the endless
/// run's pick-ups do, so a player knows them, and carry the tags the straight-track rider's
/// rules read: a magnet ("Magnet"), a rocket that starts booster flight ("Booster"), a key
/// ("Key") and double coins ("Double") are met as triggers; the shield is met as a body, the
/// form that makes the rider pass through obstacles.
namespace course_powers {

extern const std::array<std::string, 5> kPaths;

void registerPrefabs(PrefabRegistry& prefabs);

}  // namespace course_powers

}  // namespace lr
