/*
 * Turns the command line into a ServerConfig, or into a one-line reason why it cannot.
 * parseServerConfig starts from the defaults and walks the arguments once from left to right.
 * takesValue decides whether a flag consumes the next argument, and the small parse helpers check
 * that value and write it straight into the config. The first bad argument ends the walk and the
 * half-filled config is dropped, so a helper may leave a refused value behind. A new flag with a
 * value has to be added to takesValue, to a parsing branch and to the usage text.
 */
#include "app/levelserver/server_config.h"

#include <charconv>
#include <cstdlib>

namespace lr::levelserver {

namespace {

// A variable that is set but empty counts as unset. With HOME=/home/a and no XDG_DATA_HOME the
// result is /home/a/.local/share/lanerider-levelserver; with neither it is a path relative to the
// working directory.
std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "lanerider-levelserver";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/lanerider-levelserver";
    return "lanerider-levelserver-data";
}

// The whole text has to be a number: from_chars skips no leading blanks, and the test against end
// refuses "30x". A negative number is refused after it has already been written to out.
bool parseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}

// Both bounds are inclusive. Empty text and a number too large for int come back as an error code,
// so they are refused before the range is looked at.
bool parseInt(const std::string& text, int& out, int min, int max) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= min && out <= max;
}

// "/a/b/" from "a/b", "/a/b" or "/a/b/": the routes compare paths by plain prefix.
std::string withSlashes(std::string path) {
    // An empty path becomes "/" here, which also guarantees a last character for the next test;
    // that one then adds nothing, so the result is "/" and not "//".
    if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
    if (path.back() != '/') path.push_back('/');
    return path;
}

bool parseListen(const std::string& value, ServerConfig& config) {
    // The last colon splits host from port, so "[::1]:8088" gives "[::1]" and "8088". A value
    // without a host, such as ":8088", is refused.
    const std::size_t colon = value.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string host = value.substr(0, colon);
    // The brackets belong to the notation and not to the address: "[::1]" is stored as "::1".
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    int port = 0;
    // The port is checked before the config is touched, so host and port change together or not at
    // all.
    if (!parseInt(value.substr(colon + 1), port, 0, 65535)) return false;
    config.host = host;
    config.port = port;
    return true;
}

// A flag missing from this list is reported as unknown even if a branch below handles it. A listed
// flag that no branch handles ends in parseLimit, which refuses its value.
bool takesValue(const std::string& flag) {
    for (const char* known : {"--listen",
                              "--base-path",
                              "--played-path",
                              "--data-dir",
                              "--db",
                              "--uploads-per-minute",
                              "--upload-burst",
                              "--threads",
                              "--fetches-per-minute",
                              "--fetch-burst",
                              "--plays-per-minute",
                              "--play-burst",
                              "--misses-per-minute",
                              "--miss-burst",
                              "--max-owner-mib",
                              "--min-free-disk-mib",
                              "--max-connections",
                              "--max-connections-per-address",
                              "--idle-timeout",
                              "--request-timeout"}) {
        if (flag == known) return true;
    }
    return false;
}

// A rate may be 0 or a fraction, a burst has to be at least 1: "0.5" passes for --plays-per-minute
// and fails for --play-burst.
bool parseRate(const std::string& value, double& out, bool isBurst) {
    return parseNumber(value, out) && (!isBurst || out >= 1);
}

bool parseMiB(const std::string& value, std::int64_t& out) {
    int mib = 0;
    if (!parseInt(value, mib, 0, 1 << 30)) return false;
    // Widened before the shift, since an int would overflow from 2048 MiB on. The largest accepted
    // value, 2^30 MiB, becomes 2^50 bytes; 64 becomes 67108864.
    out = static_cast<std::int64_t>(mib) << 20;
    return true;
}

// Whole seconds from 1 to 3600, so the product is at most 3600000 and fits an int. Zero is refused
// and cannot be used to switch a timeout off.
bool parseSeconds(const std::string& value, int& outMs) {
    int seconds = 0;
    if (!parseInt(value, seconds, 1, 3600)) return false;
    outMs = seconds * 1000;
    return true;
}

// The flags of the limits; false for a bad value (the flag itself is known).
bool parseLimit(const std::string& flag, const std::string& value, ServerConfig& c) {
    if (flag == "--fetches-per-minute") return parseRate(value, c.fetchesPerMinute, false);
    if (flag == "--fetch-burst") return parseRate(value, c.fetchBurst, true);
    if (flag == "--plays-per-minute") return parseRate(value, c.playsPerMinute, false);
    if (flag == "--play-burst") return parseRate(value, c.playBurst, true);
    if (flag == "--misses-per-minute") return parseRate(value, c.missesPerMinute, false);
    if (flag == "--miss-burst") return parseRate(value, c.missBurst, true);
    if (flag == "--max-owner-mib") return parseMiB(value, c.maxOwnerBytes);
    if (flag == "--min-free-disk-mib") return parseMiB(value, c.minFreeDiskBytes);
    if (flag == "--max-connections") return parseInt(value, c.maxConnections, 1, 1 << 20);
    if (flag == "--max-connections-per-address")
        return parseInt(value, c.maxConnectionsPerAddress, 1, 1 << 20);
    if (flag == "--idle-timeout") return parseSeconds(value, c.idleTimeoutMs);
    if (flag == "--request-timeout") return parseSeconds(value, c.requestTimeoutMs);
    return false;
}

}  // namespace

// The defaults are spelled out by hand and have to follow those in ServerConfig, in the units of
// the flags: 15 here is idleTimeoutMs = 15000 there.
std::string usage() {
    return "usage: lanerider-levelserver [flags]\n"
           "  --listen HOST:PORT        address to serve on (default 127.0.0.1:8088; port 0 picks "
           "one)\n"
           "  --base-path PATH          path of the level routes (default /apps/glidoras/)\n"
           "  --played-path PATH        path of the play counter (default /totalplayed.php)\n"
           "  --data-dir DIR            where levels.sqlite lives (default "
           "$XDG_DATA_HOME/lanerider-levelserver)\n"
           "  --db postgresql://...     use PostgreSQL instead of SQLite\n"
           "  --uploads-per-minute N    per-address rate of uploads and registrations (default "
           "30)\n"
           "  --upload-burst N          how many of those an address may send at once (default "
           "20)\n"
           "  --fetches-per-minute N    per-address level fetches and list pages (default 600)\n"
           "  --fetch-burst N           how many of those at once (default 120)\n"
           "  --plays-per-minute N      per-address play counts (default 60)\n"
           "  --play-burst N            how many of those at once (default 30)\n"
           "  --misses-per-minute N     per-address fetches and plays answered 404 (default 10)\n"
           "  --miss-burst N            how many of those at once (default 20)\n"
           "  --max-owner-mib N         stored level texts per owner token, MiB (default 64; 0 "
           "none)\n"
           "  --min-free-disk-mib N     /healthz answers 503 below this free space (default 512)\n"
           "  --max-connections N       open connections in all (default 4096)\n"
           "  --max-connections-per-address N  open connections from one address (default 64)\n"
           "  --idle-timeout S          close a keep-alive connection idle this long (default 15)\n"
           "  --request-timeout S       a request must arrive whole within this (default 10)\n"
           "  --behind-proxy            take X-Real-IP from a proxy on loopback as the address\n"
           "  --threads N               event loops, one thread each (default 8)\n"
           "  --no-access-log           no line per request\n"
           "  --version, --help\n";
}

std::optional<ServerConfig> parseServerConfig(const std::vector<std::string>& args,
                                              std::string& error) {
    ServerConfig config;
    // This default depends on the environment, so it is filled in here and not in the struct.
    config.dataDir = defaultDataDir();
    // An empty error is how the caller tells --help from a failure, so text left from an earlier
    // call has to go.
    error.clear();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--help" || flag == "-h") return std::nullopt;
        if (flag == "--no-access-log") {
            config.accessLog = false;
            continue;
        }
        if (flag == "--behind-proxy") {
            config.behindProxy = true;
            continue;
        }
        // Tested before the value is fetched, so an unknown flag at the very end is called unknown
        // instead of being told that it needs a value.
        if (!takesValue(flag)) {
            error = (flag.starts_with("-") ? "unknown flag " : "unknown argument ") + flag +
                    "; see --help";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        // Steps over the value, so the loop does not read it as a flag. It is taken whatever it
        // looks like: in "--data-dir --help" the directory is "--help". A repeated flag overwrites
        // the earlier value.
        const std::string& value = args[++i];
        bool ok = true;
        if (flag == "--listen") {
            ok = parseListen(value, config);
        } else if (flag == "--base-path") {
            config.basePath = withSlashes(value);
        } else if (flag == "--played-path") {
            // Unlike the base path this one is kept as typed: it must bring its own leading slash,
            // and no trailing one is added.
            ok = !value.empty() && value.front() == '/';
            config.playedPath = value;
        } else if (flag == "--data-dir") {
            ok = !value.empty();
            config.dataDir = value;
        } else if (flag == "--db") {
            ok = value.starts_with("postgresql://") || value.starts_with("postgres://");
            config.db = value;
        } else if (flag == "--uploads-per-minute") {
            ok = parseNumber(value, config.uploadsPerMinute);
        } else if (flag == "--upload-burst") {
            ok = parseNumber(value, config.uploadBurst) && config.uploadBurst >= 1;
        } else if (flag == "--threads") {
            ok = parseInt(value, config.threads, 1, 256);
        } else {
            ok = parseLimit(flag, value, config);
        }
        if (!ok) {
            // A database URI may carry a password, so it is never echoed.
            error = "bad value for " + flag +
                    (flag == "--db" ? " (must start with postgresql://)" : ": " + value);
            return std::nullopt;
        }
    }
    return config;
}

}  // namespace lr::levelserver
