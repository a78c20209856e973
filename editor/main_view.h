#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/tracked.h"

namespace lr {

/// The editor view. For now only its list of placed pieces, which the level store writes from
/// and reads into; the view's own behaviour arrives with the editor.
class MainView {
public:
    /// The placed pieces in creation order: what a saved level holds. Lives for the whole
    /// process; an entry whose object was destroyed reads null and is skipped by every reader.
    static inline std::vector<Ref<GameObject>> allobjs;
};

}  // namespace lr
