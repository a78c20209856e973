#pragma once

#include <filesystem>
#include <string>

namespace lr {

class Log;

/// The game's JSON configuration file: one object of the keys below, each optional. A missing
/// file is no fault (every value keeps its default); a file that is not a JSON object, a value
/// of the wrong kind or one that fails its check is a log line naming the key, and that key
/// keeps its default. An unknown key is a log line too (a misspelt key would otherwise be
/// silently ignored). Flags given on the command line win over the file.
///
/// Addresses are checked before they go anywhere: pages the browser opens must be https://,
/// and the analytics collector and the postback endpoint, which receive data from the
/// player's machine, must be https:// unless they are on this machine (http to 127.0.0.1,
/// localhost or [::1]). No address may hold spaces or control characters.
struct ConfigFile {
    // Pages (https://): MORE GAMES, the game's store page (what sharing hands on) and the
    // privacy policy. Empty: the button or link is not offered.
    std::string moreGamesUrl;  ///< "more_games_url"
    std::string storePageUrl;  ///< "store_page_url"
    std::string privacyUrl;    ///< "privacy_url"
    // Servers; the --level-server, --race-server and --analytics-url flags win over them.
    std::string levelServer;   ///< "level_server": http(s) base URL; empty: the built-in one
    std::string raceServer;    ///< "race_server": HOST:PORT; empty: none
    std::string analyticsUrl;  ///< "analytics_url": the collector; empty: events stay on disk
    // Advertising.
    bool adTestMode = false;           ///< "ad_test_mode": test ads and the install postback
    std::string adPrimaryKey;          ///< "ad_primary_key"
    std::string adInterstitialUnit;    ///< "ad_interstitial_unit"
    std::string adSecondaryKey;        ///< "ad_secondary_key": empty, the secondary is off
    std::string adSecondaryPlacement;  ///< "ad_secondary_placement"
    std::string engineAdKey;           ///< "engine_ad_key"
    std::string postbackUrl;           ///< "postback_url"; empty: no postback

    /// Reads `path`; never throws.
    static ConfigFile read(const std::filesystem::path& path, Log& log);
    /// Reads the text of a configuration file; log lines begin with `where`. Never throws.
    static ConfigFile parse(const std::string& text, const std::string& where, Log& log);
};

}  // namespace lr
