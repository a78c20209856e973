#pragma once

namespace lr {

class PrefabRegistry;

/// The resource path of the straight-track rider (the endless run's "Player1" is the other).
inline constexpr const char* kStraightRiderPrefab = "Players/Player1";

/// Registers "Players/Player1": the straight-track rider on layer 8 with its body, one rider
/// look and its board, the shield bubble, the booster flames and lines, and the magnet catcher.
void registerStraightRiderPrefab(PrefabRegistry& prefabs);

}  // namespace lr
