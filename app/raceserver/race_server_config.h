#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lr::raceserver {

/// Everything the race server is told on its command line, and what tests set beside it.
struct RaceServerConfig {
    std::string host = "127.0.0.1";
    int port = 7777;  ///< 0 picks a free port (tests)
    int maxRooms = 1000;
    int maxPeers = 1024;  ///< connections at once; ENet allows at most 4095
    /// A peer sending more frames than this within one second is dropped.
    int messagesPerSecond = 60;
    /// Keep-alive and give-up times in real milliseconds: a lost peer is noticed within 5 s.
    /// Every peer is pinged each interval, answered or not, as the game's client does (see
    /// KeepAlive), so a slow link that loses packets is not given up for one unlucky message.
    std::uint32_t pingInterval = 250;
    std::uint32_t timeoutMinimum = 4000;
    std::uint32_t timeoutMaximum = 4000;
    /// Seed of the room-code generator; 0 draws one from the system.
    std::uint64_t seed = 0;
    /// Where log lines go; empty: stderr with a UTC time stamp. Called from the server's
    /// thread only.
    std::function<void(std::string_view)> log;
};

/// The flags' help text.
std::string usage();
/// The program's version line.
std::string versionLine();

/// Parses the flags (without the program name). On a bad flag returns nothing and puts a
/// one-line reason in `error`; "--help" and "--version" give nothing with an empty `error`
/// and fill `text` with what to print.
std::optional<RaceServerConfig> parseRaceServerConfig(const std::vector<std::string>& args,
                                                      std::string& error, std::string& text);

}  // namespace lr::raceserver
