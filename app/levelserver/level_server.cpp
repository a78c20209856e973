#include "app/levelserver/level_server.h"

#include <cstdio>
#include <filesystem>

#include "app/levelserver/level_text.h"
#include "app/levelserver/postgres_level_store.h"
#include "app/levelserver/server_log.h"
#include "app/levelserver/sqlite_level_store.h"

namespace lr::levelserver {

namespace {

// Room for the multipart framing and the small fields beside a largest level text. Bodies
// between the level cap and this are read and answered 413 by the upload route; larger ones
// are refused by the HTTP layer before their body is read.
constexpr std::size_t kMaxRequestBytes = kMaxLevelTextBytes + 64 * 1024;

HttpLimits limitsOf(const ServerConfig& config) {
    HttpLimits limits;
    limits.threads = config.threads;
    limits.maxBodyBytes = kMaxRequestBytes;
    limits.maxConnections = config.maxConnections;
    limits.maxConnectionsPerAddress = config.maxConnectionsPerAddress;
    limits.idleTimeout = std::chrono::milliseconds(config.idleTimeoutMs);
    limits.requestTimeout = std::chrono::milliseconds(config.requestTimeoutMs);
    return limits;
}

// One line per answered request. The path only: query strings carry e-mail fields and owner
// tokens, bodies carry owner tokens. The log itself escapes what the path may hold.
void accessLine(const HttpRequest& req, const HttpResponse& res, double ms) {
    char time[32];
    std::snprintf(time, sizeof time, " %.1fms", ms);
    ServerLog::line(req.remoteAddr + " " + (req.method.empty() ? "-" : req.method) + " " +
                    (req.path.empty() ? "-" : req.path) + " " + std::to_string(res.status) + " " +
                    std::to_string(res.body.size()) + time);
}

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
      http_(std::make_unique<HttpServer>(
          limitsOf(config_),
          [this](const HttpRequest& req, HttpResponse& res) { routes_->handle(req, res); },
          config_.accessLog ? HttpAccessLog(accessLine) : HttpAccessLog(),
          [this](const HttpRequest& req) { return routes_->writes(req); })) {}

LevelServer::~LevelServer() = default;

bool LevelServer::bind() {
    std::string error;
    if (http_->bind(config_.host, config_.port, error)) {
        port_ = http_->port();
        return true;
    }
    port_ = -1;
    ServerLog::line("cannot listen on " + config_.host + ":" + std::to_string(config_.port) + " (" +
                    error + "); is the address in use? pick another with --listen HOST:PORT");
    return false;
}

void LevelServer::run() {
    http_->run();
}

void LevelServer::stop() {
    http_->stop();
}

}  // namespace lr::levelserver
