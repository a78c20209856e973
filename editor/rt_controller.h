#pragma once

#include <vector>

#include "game/placed_pieces.h"

namespace lr {

/// The editor's piece manipulator. For now its shared lists and the selection; the touch
/// handling arrives with the manipulator itself. Main thread only.
class RTController {
public:
    /// The selectable pieces (the list lives in game/placed_pieces.h).
    static inline std::vector<Ref<GameObject>>& InventortList = PlacedPieces::InventortList;
    /// The selected piece: the editor shows the delete button while it is set.
    static inline Ref<GameObject> selectedObject;
    /// The piece the manipulator is on; it stays set when a touch deselects.
    static inline Ref<GameObject> highLightedObject;
    static inline Ref<GameObject> currentSelectedObject;
    static inline bool ControllerOnScreen = false;
};

}  // namespace lr
