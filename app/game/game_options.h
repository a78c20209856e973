#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

namespace lr {

/// The game's command line. See README.md for what each flag does.
struct GameOptions {
    bool headless = false;
    bool autoplay = false;
    bool summary = false;
    /// Run a race server in this process for the LAN, and answer LAN discovery.
    bool hostRace = false;
    bool dev = false;  ///< developer aids (a held Space loads a random mission slot)
    std::optional<std::string> scene;
    std::optional<double> seconds;
    /// Unset: the app seeds from the clock, so no two launches ride the same street.
    std::optional<std::uint64_t> seed;
    std::filesystem::path dataDir;
    /// Where the log goes: $XDG_STATE_HOME/lanerider, or the --data-dir when one is given.
    std::filesystem::path logDir;
    std::optional<std::string> levelServer;
    std::optional<std::string> raceServer;
    /// Where analytics events are POSTed in batches; unset: the configuration's, or none.
    std::optional<std::string> analyticsUrl;
    std::optional<std::filesystem::path> screenshot;
    double screenshotAt = 0;
    std::optional<int> benchFrames;
    /// The window's size in screen points (--window WxH); unset: 1280×720.
    std::optional<glm::ivec2> window;
    /// The configuration file (--config); unset: $XDG_CONFIG_HOME/lanerider/config.json.
    std::filesystem::path config;
    /// A level text to ride in "LevelPlay" instead of starting at the splash.
    std::optional<std::filesystem::path> level;
    /// "ai" (three computer riders, no server), "quick" (a quick race on the race server),
    /// "friends" (a friends room for three; "invite:NAME" also invites NAME), "join:CODE"
    /// (the friends room of that code) or "invitations" (the next invitation is accepted).
    std::optional<std::string> race;
    /// Where to write each race frame's rider positions with the machine's clock.
    std::optional<std::filesystem::path> raceTrace;
};

inline constexpr const char* kJoinPrefix = "join:";
inline constexpr const char* kInvitePrefix = "invite:";

/// Parses argv. On a bad flag it returns nothing and fills `error` with a line naming the
/// flag and what was expected; `--help` and `--version` return nothing with an empty error and
/// fill `help` with what to print.
std::optional<GameOptions> parseGameOptions(const std::vector<std::string>& args,
                                            std::string& error, std::string& help);

/// $XDG_CONFIG_HOME/lanerider/config.json, else ~/.config/lanerider/config.json.
std::filesystem::path defaultConfigFile();

/// A seed from the wall clock for a launch without --seed; never the same twice running.
std::uint64_t seedFromClock();
/// Splits "HOST:PORT" ("[::1]:7777" for an IPv6 address); false unless the host is not empty
/// and the port is 1 to 65535.
bool splitHostPort(const std::string& text, std::string& host, std::uint16_t& port);

/// $XDG_DATA_HOME/lanerider, else ~/.local/share/lanerider, else ./lanerider-data.
std::filesystem::path defaultDataDir();
/// $XDG_STATE_HOME/lanerider, else ~/.local/state/lanerider, else ./lanerider-data.
std::filesystem::path defaultStateDir();

}  // namespace lr
