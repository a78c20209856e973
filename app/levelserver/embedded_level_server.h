#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "app/levelserver/level_server.h"

namespace lr::levelserver {

/// A level server running inside another program, for example as the game's own default
/// server when no other is configured: SQLite in a folder of the caller's, a free loopback
/// port, threads of its own. Owned by the caller; destroying it stops it.
class EmbeddedLevelServer {
public:
    /// Opens (creating) `dataDir`/levels.sqlite and starts serving on 127.0.0.1 at a free
    /// port. Throws std::runtime_error when the store cannot be opened (another server holds
    /// it) or no port can be bound. `quietLog` keeps its lines off stderr.
    explicit EmbeddedLevelServer(const std::filesystem::path& dataDir, bool quietLog = true);
    ~EmbeddedLevelServer();
    EmbeddedLevelServer(const EmbeddedLevelServer&) = delete;
    EmbeddedLevelServer& operator=(const EmbeddedLevelServer&) = delete;

    /// The port it serves on.
    int port() const { return server_->port(); }
    /// The address of the level routes, "http://127.0.0.1:<port>/apps/glidoras/".
    std::string baseUrl() const;
    /// Stops serving and waits (at most about two seconds); safe to call twice.
    void stop();

private:
    std::unique_ptr<LevelServer> server_;
    std::thread thread_;
};

}  // namespace lr::levelserver
