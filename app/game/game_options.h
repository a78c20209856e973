#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lr {

/// The game's command line. See README.md for what each flag does.
struct GameOptions {
    bool headless = false;
    bool autoplay = false;
    bool summary = false;
    std::optional<std::string> scene;
    std::optional<double> seconds;
    std::uint64_t seed = 1;
    std::filesystem::path dataDir;
    std::optional<std::string> levelServer;
    std::optional<std::string> raceServer;
    std::optional<std::filesystem::path> screenshot;
    double screenshotAt = 0;
    std::optional<int> benchFrames;
};

/// Parses argv. On a bad flag it returns nothing and fills `error` with a line naming the
/// flag and what was expected; `--help` returns nothing with an empty error and fills `help`.
std::optional<GameOptions> parseGameOptions(const std::vector<std::string>& args,
                                            std::string& error, std::string& help);

/// $XDG_DATA_HOME/lanerider, else ~/.local/share/lanerider, else ./lanerider-data.
std::filesystem::path defaultDataDir();

}  // namespace lr
