#pragma once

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
    int threads = 8;  ///< threads running every connection's I/O and the routes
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
