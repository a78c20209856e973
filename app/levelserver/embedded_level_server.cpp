/*
 * Runs a LevelServer on its own thread, reachable over loopback only. Binding comes before the
 * thread starts, so a failure reaches the constructor's caller as an exception.
 */
#include "app/levelserver/embedded_level_server.h"

#include <stdexcept>

#include "app/levelserver/server_log.h"

namespace lr::levelserver {

namespace {

ServerConfig embeddedConfig(const std::filesystem::path& dataDir) {
    ServerConfig config;
    config.host = "127.0.0.1";
    // Port 0 lets the system pick a free one.
    config.port = 0;
    config.dataDir = dataDir;
    config.accessLog = false;
    // One player on loopback: two loops and one writer are plenty.
    config.threads = 2;
    return config;
}

}  // namespace

EmbeddedLevelServer::EmbeddedLevelServer(const std::filesystem::path& dataDir, bool quietLog) {
    if (quietLog) ServerLog::setQuiet(true);
    server_ = std::make_unique<LevelServer>(embeddedConfig(dataDir));
    if (!server_->bind()) throw std::runtime_error("the level server found no loopback port");
    thread_ = std::thread([this] { server_->run(); });
}

EmbeddedLevelServer::~EmbeddedLevelServer() {
    stop();
}

std::string EmbeddedLevelServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port()) + "/apps/glidoras/";
}

void EmbeddedLevelServer::stop() {
    // A joined thread is no longer joinable, so the destructor may follow an explicit stop().
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
}

}  // namespace lr::levelserver
