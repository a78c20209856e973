#pragma once

namespace lr {

class PrefabRegistry;

/// Registers the 23 level pieces under their resource names, and "savePoint" (the name the
/// copies of "BoxBiglThin" carry, so a saved level opens again) as a second path to that piece.
void registerPiecePrefabs(PrefabRegistry& prefabs);

/// The families, each registering its own pieces' factories.
void registerGroundPieces(PrefabRegistry& prefabs);
void registerObstaclePieces(PrefabRegistry& prefabs);
void registerPickupPieces(PrefabRegistry& prefabs);

}  // namespace lr
