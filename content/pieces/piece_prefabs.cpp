/*
 * Registers the piece families, then gives one factory a second name.
 */
#include "content/pieces/piece_prefabs.h"

#include "platform/core/prefab_registry.h"

namespace lr {

void registerPiecePrefabs(PrefabRegistry& prefabs) {
    registerGroundPieces(prefabs);
    registerObstaclePieces(prefabs);
    registerPickupPieces(prefabs);
    // Must follow the families, which supply the factory.
    if (const PrefabRegistry::Factory* thin = prefabs.find("BoxBiglThin"))
        prefabs.add("savePoint", *thin);
}

}  // namespace lr
