/*
 * Turns the command line into a RaceServerConfig, or into a one-line error or a text to print.
 * parseRaceServerConfig walks the arguments as flag and value pairs, starting from the config's
 * defaults, and hands each pair to applyFlag, which checks the value's range. The first problem
 * ends the parse, and the half-filled config is thrown away.
 */
#include "app/raceserver/race_server_config.h"

#include <charconv>

#include "lanerider_version.h"

namespace lr::raceserver {
namespace {

// The whole text must be a number: "80x" stops short of the end and "70000" parses but exceeds a
// max of 65535, so both fail. out may already be overwritten when this returns false.
bool parseInt(const std::string& text, int& out, int min, int max) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= min && out <= max;
}

bool parseListen(const std::string& value, RaceServerConfig& config) {
    // The last colon splits host from port, so "[::1]:7777" gives host "::1" and port 7777; an
    // empty host is refused.
    const std::size_t colon = value.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string host = value.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    int port = 0;
    if (!parseInt(value.substr(colon + 1), port, 0, 65535)) return false;
    config.host = host;
    config.port = port;
    return true;
}

bool applyFlag(const std::string& flag, const std::string& value, RaceServerConfig& config) {
    if (flag == "--listen") return parseListen(value, config);
    if (flag == "--max-rooms") return parseInt(value, config.maxRooms, 1, 1'000'000);
    // ENet numbers peers in 12 bits.
    if (flag == "--max-peers") return parseInt(value, config.maxPeers, 2, 4095);
    return false;
}

}  // namespace

std::string usage() {
    return "usage: lanerider-raceserver [flags]\n"
           "  --listen HOST:PORT   UDP address to serve races on (default 127.0.0.1:7777; port 0 "
           "picks one)\n"
           "  --max-rooms N        rooms open at once (default 1000)\n"
           "  --max-peers N        players connected at once, 2 to 4095 (default 1024)\n"
           "  --help, --version\n"
           "SIGTERM or SIGINT closes every room, tells its players, and exits.\n";
}

std::string versionLine() {
    return "lanerider-raceserver " LANERIDER_VERSION " (ENet protocol 1)\n";
}

std::optional<RaceServerConfig> parseRaceServerConfig(const std::vector<std::string>& args,
                                                      std::string& error, std::string& text) {
    RaceServerConfig config;
    error.clear();
    text.clear();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--help" || flag == "-h" || flag == "--version") {
            text = flag == "--version" ? versionLine() : usage();
            return std::nullopt;
        }
        // Checked before the value is looked for, so an unknown last argument is reported as
        // unknown, not as lacking a value. A new flag belongs both here and in applyFlag.
        const bool known = flag == "--listen" || flag == "--max-rooms" || flag == "--max-peers";
        if (!known) {
            error = (flag.starts_with("-") ? "unknown flag " : "unknown argument ") + flag +
                    "; see --help";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        if (!applyFlag(flag, args[i + 1], config)) {
            error = "bad value for " + flag + ": " + args[i + 1];
            return std::nullopt;
        }
        ++i;
    }
    return config;
}

}  // namespace lr::raceserver
