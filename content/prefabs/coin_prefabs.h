#pragma once

namespace lr {

class PrefabRegistry;

inline constexpr const char* kFlyingCoinPrefab = "FlyingCoin";
inline constexpr const char* kCoinEffectPrefab = "CoinEffect";

/// Registers the flying coin the magnet pulls in and the "CoinEffect" sparkle.
void registerCoinPrefabs(PrefabRegistry& prefabs);

}  // namespace lr
