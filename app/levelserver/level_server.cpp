#include "app/levelserver/level_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/levelserver/level_text.h"
#include "app/levelserver/postgres_level_store.h"
#include "app/levelserver/server_log.h"
#include "app/levelserver/sqlite_level_store.h"

namespace lr::levelserver {

namespace {

// Room for the multipart framing and the small fields beside a largest level text. Bodies
// between the level cap and this are read and answered 413 by the upload route; only larger
// ones are cut off by httplib before reading.
constexpr std::size_t kMaxRequestBytes = 4 * kMaxLevelTextBytes;
// nginx's default, so a benchmark against it compares like with like.
constexpr std::size_t kKeepAliveRequests = 1000;

}  // namespace

std::unique_ptr<LevelStore> openStore(const ServerConfig& config) {
    if (!config.db.empty()) return std::make_unique<PostgresLevelStore>(config.db);
    std::filesystem::create_directories(config.dataDir);
    return std::make_unique<SqliteLevelStore>(config.dataDir / "levels.sqlite");
}

LevelServer::LevelServer(const ServerConfig& config, ServerClock clock)
    : config_(config),
      store_(openStore(config)),
      routes_(std::make_unique<LevelRoutes>(*store_, config_, std::move(clock))),
      http_(std::make_unique<httplib::Server>()) {
    const auto threads = static_cast<std::size_t>(config_.threads);
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http_->set_payload_max_length(kMaxRequestBytes);
    http_->set_keep_alive_max_count(kKeepAliveRequests);
    http_->set_tcp_nodelay(true);
    // httplib listens with a backlog of 5, which drops SYNs when many clients connect at
    // once (each drop costs the client a one-second retransmit). The socket is kept here so
    // bind() can listen again with the system's maximum.
    http_->set_socket_options([this](socket_t sock) {
        const int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listenSocket_ = sock;
    });
    routes_->install(*http_);
}

LevelServer::~LevelServer() = default;

bool LevelServer::bind() {
    if (config_.port == 0) {
        port_ = http_->bind_to_any_port(config_.host);
    } else if (http_->bind_to_port(config_.host, config_.port)) {
        port_ = config_.port;
    } else {
        port_ = -1;
    }
    if (port_ > 0 && listenSocket_ >= 0) ::listen(listenSocket_, SOMAXCONN);
    if (port_ <= 0) {
        ServerLog::line("cannot listen on " + config_.host + ":" + std::to_string(config_.port) +
                        "; is the address in use? pick another with --listen HOST:PORT");
        return false;
    }
    return true;
}

void LevelServer::run() {
    entered_ = true;
    if (!stopRequested_) http_->listen_after_bind();
    finished_ = true;
}

void LevelServer::stop() {
    // httplib's stop() does nothing until its accept loop has started, so a stop that comes
    // right after run() was called would be lost and run() would serve forever. The flags
    // close that gap: a run() not yet entered sees stopRequested_ and returns; one that has
    // entered is waited on until httplib reports it running, then stopped once.
    if (stopRequested_.exchange(true)) return;
    if (!entered_) return;
    while (!finished_) {
        if (http_->is_running()) {
            http_->stop();
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace lr::levelserver
