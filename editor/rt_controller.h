#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/tracked.h"

namespace lr {

/// The editor's piece manipulator. For now only its list of selectable pieces; the touch
/// handling arrives with the editor.
class RTController {
public:
    /// The pieces the player may select and move, spelled as the scene data spells it. Lives for
    /// the whole process; deleting a piece does not remove it here, so entries may read null.
    static inline std::vector<Ref<GameObject>> InventortList;
};

}  // namespace lr
