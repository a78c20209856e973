#pragma once

#include <vector>

#include "game/placed_pieces.h"

namespace lr {

/// The editor view. For now only its list of placed pieces under the view's name; the view's
/// own behaviour arrives with the editor.
class MainView {
public:
    /// The placed pieces in creation order (the list lives in game/placed_pieces.h).
    static inline std::vector<Ref<GameObject>>& allobjs = PlacedPieces::allobjs;
};

}  // namespace lr
