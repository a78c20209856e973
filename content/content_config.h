#pragma once

#include <string>

namespace lr {

/// What the program's flags tell the scenes.
struct ContentConfig {
    bool autoplay = false;
    bool dev = false;         ///< developer aids (--dev)
    std::string levelServer;  ///< base URL; empty: the game's own default
    std::string raceServer;   ///< HOST:PORT; empty: the game's own default
    /// The page MORE GAMES opens, from the configuration file (an https:// address, checked
    /// there); empty: the settings panel has no MORE GAMES button.
    std::string moreGamesAddress;
};

}  // namespace lr
