#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/tracked.h"

namespace lr {

/// The editor's lists of pieces, shared with the level store that writes and reads them. They
/// live for the whole process (main thread only); an entry whose object was destroyed reads
/// null and every reader skips it. The editor reaches them under its own names
/// (`MainView::allobjs`, `RTController::InventortList`).
struct PlacedPieces {
    PlacedPieces() = delete;

    /// The placed pieces in creation order: what a saved level holds.
    static inline std::vector<Ref<GameObject>> allobjs;
    /// The pieces the player may select and move, spelled as the scene data spells it.
    /// Deleting a piece does not remove it here.
    static inline std::vector<Ref<GameObject>> InventortList;
};

}  // namespace lr
