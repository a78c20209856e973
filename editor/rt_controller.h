#pragma once

#include <vector>

#include "game/placed_pieces.h"

namespace lr {

/// The editor's piece manipulator. For now only its list of selectable pieces under the
/// manipulator's name; the touch handling arrives with the editor.
class RTController {
public:
    /// The selectable pieces (the list lives in game/placed_pieces.h).
    static inline std::vector<Ref<GameObject>>& InventortList = PlacedPieces::InventortList;
};

}  // namespace lr
