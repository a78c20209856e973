#pragma once

#include <string>

namespace lr {

/// What the program's flags tell the scenes.
struct ContentConfig {
    bool autoplay = false;
    std::string levelServer;  ///< base URL; empty: the game's own default
    std::string raceServer;   ///< HOST:PORT; empty: the game's own default
};

}  // namespace lr
