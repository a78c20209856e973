#pragma once

namespace lr {

class PrefabRegistry;

/// The resource path of the single-run rider.
inline constexpr const char* kPlayerPrefab = "Player1";

/// Registers "Player1": the rider body with its ten looks and boards, effects, shadows and the
/// magnet collector.
void registerPlayerPrefab(PrefabRegistry& prefabs);

}  // namespace lr
