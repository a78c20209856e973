#pragma once

#include <string>

namespace lr {

/// A created-level row of the level pages. For now only the editing state the level store
/// reads and sets; the row itself arrives with the level pages.
class prevCreated {
public:
    /// Set while the editor works on an existing level: saving then overwrites
    /// `overwriteLevelName` instead of making a new name. Set by the first local save of a new
    /// level; whoever starts a new level clears it.
    static inline bool lvledit = false;
    /// The name of the level being edited; empty at start.
    static inline std::string overwriteLevelName;
};

}  // namespace lr
