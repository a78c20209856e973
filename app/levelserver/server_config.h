#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lr::levelserver {

/// Everything the level server is told on its command line.
struct ServerConfig {
    std::string host = "127.0.0.1";
    int port = 8088;  ///< 0 picks a free port (tests)
    std::string basePath = "/apps/glidoras/";
    std::string playedPath = "/totalplayed.php";
    std::filesystem::path dataDir;  ///< holds levels.sqlite when no PostgreSQL is given
    std::string db;                 ///< a postgresql:// URI, or empty for SQLite
    double uploadsPerMinute = 30;   ///< per address, uploads and registrations together
    double uploadBurst = 20;
    // Reads per address: a player fetches a few levels a minute, so these only stop scans.
    // Fetches and plays answered 404 draw on a far smaller budget as well: at 10 a minute,
    // trying every six-digit code from one address takes 18 days.
    double fetchesPerMinute = 600;
    double fetchBurst = 120;
    double playsPerMinute = 60;
    double playBurst = 30;
    double missesPerMinute = 10;
    double missBurst = 20;
    std::int64_t maxOwnerBytes = 64LL << 20;      ///< stored texts per owner token; 0: no cap
    std::int64_t minFreeDiskBytes = 512LL << 20;  ///< /healthz says 503 below this (SQLite)
    bool behindProxy = false;  ///< take X-Real-IP from loopback peers as the client address
    int threads = 8;           ///< threads running every connection's I/O and the routes
    bool accessLog = true;
    int maxConnections = 4096;          ///< open at once
    int maxConnectionsPerAddress = 64;  ///< open at once from one address
    int idleTimeoutMs = 15000;          ///< a keep-alive connection waiting for its next request
    int requestTimeoutMs = 10000;       ///< a request's first byte to its last
};

/// The flags' help text.
std::string usage();

/// Parses the flags (without the program name). On a bad flag returns nothing and puts a
/// one-line reason in `error`; "--help" gives nothing with an empty `error`.
std::optional<ServerConfig> parseServerConfig(const std::vector<std::string>& args,
                                              std::string& error);

}  // namespace lr::levelserver
