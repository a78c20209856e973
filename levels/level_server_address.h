#pragma once

#include <string>
#include <string_view>

namespace lr {

/// Where the level server is, for the whole process: set once at start-up from
/// `--level-server` or from the game's own embedded server. Empty while there is none, and then
/// every request is refused at once with a log line instead of being sent.
struct LevelServerAddress {
    /// The level routes, ending in "apps/glidoras/".
    static inline std::string base;
    /// The play counter, ending in "totalplayed.php?levelname=".
    static inline std::string playCountUrl;

    /// Both from a server's address ("http://host:8088", with or without a trailing "/").
    static void setServer(std::string_view serverUrl);
    /// Forgets the server (tests, and a game started with none).
    static void clear();
    static bool known() { return !base.empty(); }
    static std::string registerUrl() { return base + "register.php?"; }
    static std::string uploadUrl() { return base + "uploadxml.php"; }
};

}  // namespace lr
