#pragma once

#include <filesystem>
#include <string>

namespace lr {

class Log;

/// The values the game takes from its JSON configuration file today. A missing file is no
/// fault (every value keeps its default); a file that is not JSON, or a value of the wrong
/// kind, is a log line and the default.
struct ConfigFile {
    /// "more_games_url": the page MORE GAMES opens. Only an https:// address of printable
    /// characters is taken; empty (the default) hides the button.
    std::string moreGamesUrl;

    /// Reads `path`; never throws.
    static ConfigFile read(const std::filesystem::path& path, Log& log);
};

}  // namespace lr
