#pragma once

#include <string>

namespace lr {

/// The player's name as the uploader of levels. Empty until the player gives one.
class levelComplete {
public:
    static inline std::string NameString;
};

}  // namespace lr
