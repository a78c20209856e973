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
    /// The game's page in the store, which sharing hands on; the privacy-policy page.
    std::string storePageAddress;
    std::string privacyAddress;

    /// The ad networks' keys and ids, the test switch and the install postback's endpoint.
    struct Ads {
        bool testMode = false;
        std::string primaryKey;
        std::string interstitialAdUnit;
        std::string secondaryKey;  ///< empty: the secondary network is not used
        std::string secondaryPlacement;
        std::string postbackUrl;  ///< empty: no postback even in test mode
        std::string engineAdKey;  ///< game id of the engine's own ad service
    } ads;
};

}  // namespace lr
