#include "app/levelserver/server_config.h"

#include <charconv>
#include <cstdlib>

namespace lr::levelserver {

namespace {

std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "lanerider-levelserver";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/lanerider-levelserver";
    return "lanerider-levelserver-data";
}

bool parseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}

bool parseInt(const std::string& text, int& out, int min, int max) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= min && out <= max;
}

// "/a/b/" from "a/b", "/a/b" or "/a/b/": the routes compare paths by plain prefix.
std::string withSlashes(std::string path) {
    if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
    if (path.back() != '/') path.push_back('/');
    return path;
}

bool parseListen(const std::string& value, ServerConfig& config) {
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

bool takesValue(const std::string& flag) {
    for (const char* known : {"--listen", "--base-path", "--played-path", "--data-dir", "--db",
                              "--uploads-per-minute", "--upload-burst", "--threads"}) {
        if (flag == known) return true;
    }
    return false;
}

}  // namespace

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
           "  --threads N               connections served at once (default 64)\n"
           "  --no-access-log           no line per request\n";
}

std::optional<ServerConfig> parseServerConfig(const std::vector<std::string>& args,
                                              std::string& error) {
    ServerConfig config;
    config.dataDir = defaultDataDir();
    error.clear();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--help" || flag == "-h") return std::nullopt;
        if (flag == "--no-access-log") {
            config.accessLog = false;
            continue;
        }
        if (!takesValue(flag)) {
            error = (flag.starts_with("-") ? "unknown flag " : "unknown argument ") + flag +
                    "; see --help";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        bool ok = true;
        if (flag == "--listen") {
            ok = parseListen(value, config);
        } else if (flag == "--base-path") {
            config.basePath = withSlashes(value);
        } else if (flag == "--played-path") {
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
            ok = parseInt(value, config.threads, 1, 4096);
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
