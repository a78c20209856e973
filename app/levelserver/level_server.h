#pragma once

#include <memory>
#include <string>

#include "app/levelserver/http_server.h"
#include "app/levelserver/level_routes.h"
#include "app/levelserver/level_store.h"
#include "app/levelserver/server_config.h"

namespace lr::levelserver {

/// The level server: a store, the routes and an HTTP listener. Built by main and by tests
/// that run it in-process.
class LevelServer {
public:
    /// Opens the store the config names (PostgreSQL when `db` is set, else SQLite in
    /// `dataDir`, created if missing). Throws std::runtime_error when it cannot.
    explicit LevelServer(const ServerConfig& config, ServerClock clock = ServerClock::system());
    ~LevelServer();
    LevelServer(const LevelServer&) = delete;
    LevelServer& operator=(const LevelServer&) = delete;

    /// Binds the listening socket; false (with a log line) when the address is unusable.
    bool bind();
    /// The bound port (the chosen one when the config said 0).
    int port() const { return port_; }
    /// Serves until stop(); returns once every request being handled has been answered.
    void run();
    /// Stops accepting and ends every connection within two seconds; safe from any thread.
    void stop();
    /// Connections open now.
    int openConnections() const { return http_->openConnections(); }

    LevelStore& store() { return *store_; }

private:
    ServerConfig config_;
    std::unique_ptr<LevelStore> store_;
    std::unique_ptr<LevelRoutes> routes_;
    std::unique_ptr<HttpServer> http_;
    int port_ = 0;
};

/// Opens the store a config names.
std::unique_ptr<LevelStore> openStore(const ServerConfig& config);

}  // namespace lr::levelserver
