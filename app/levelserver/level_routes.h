#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "app/levelserver/http_message.h"
#include "app/levelserver/level_store.h"
#include "app/levelserver/list_page_cache.h"
#include "app/levelserver/rate_limiter.h"
#include "app/levelserver/server_config.h"
#include "app/levelserver/top_page_starts.h"

namespace lr::levelserver {

/// The clocks the routes read: UTC seconds (for the daily pick and timestamps) and a steady
/// millisecond count (for the rate limiter). Tests pass their own.
struct ServerClock {
    std::function<std::int64_t()> unixSeconds;
    std::function<std::int64_t()> steadyMs;
    static ServerClock system();
};

/// The HTTP protocol of the level server, on top of a store. Every client text is checked
/// here before it reaches the store; a bad request gets a 4xx status and a one-line reason
/// and changes nothing.
class LevelRoutes {
public:
    static constexpr int kPageSize = 100;

    LevelRoutes(LevelStore& store, const ServerConfig& config, ServerClock clock);

    /// Answers one request. Safe from many threads at once; never throws (a failing store
    /// gives 500 and a log line).
    void handle(const HttpRequest& req, HttpResponse& res);
    /// Whether answering `req` writes to the store (and so may wait on a disk sync).
    bool writes(const HttpRequest& req) const;

private:
    using Request = HttpRequest;
    using Response = HttpResponse;

    void route(const Request& req, Response& res);

    /// GET and HEAD, dispatched by plain path comparison; false for a path that is not ours.
    bool routeGet(const Request& req, Response& res);
    void fetchLevel(const Request& req, const std::string& name, Response& res);
    void upload(const Request& req, Response& res);
    void registerLevel(const Request& req, Response& res);
    void listPage(const Request& req, Response& res, ListOrder order);
    std::vector<ListedLevel> topPage(std::int64_t page, std::int64_t nowMs);
    void rateLevel(const Request& req, Response& res);
    void dailyChallenge(Response& res);
    void countPlay(const Request& req, Response& res);
    void health(Response& res);

    /// Takes a rate-limit token for the request's address; answers 429 when there is none.
    bool admit(const Request& req, Response& res);
    /// The same for reads: a token from `limiter`, and none answered 404 lately beyond the
    /// budget of misses.
    bool admitRead(const Request& req, Response& res, RateLimiter& limiter);
    /// Draws on the miss budget after an answer of 404.
    void countMiss(const Request& req);
    /// The client's address: the peer's, or the proxy's X-Real-IP when configured so.
    std::string clientAddress(const Request& req) const;
    bool diskHasRoom() const;

    LevelStore& store_;
    ServerConfig config_;
    ServerClock clock_;
    RateLimiter limiter_;
    RateLimiter fetchLimiter_;
    RateLimiter playLimiter_;
    RateLimiter missLimiter_;

    // The health probe writes a row; its answer is kept for a second so probes cannot become
    // a stream of disk syncs.
    std::mutex healthMutex_;
    std::int64_t healthCheckedMs_ = -1;
    bool healthOk_ = false;
    std::string uploadPath_;
    std::string registerPath_;
    std::string listPath_;
    std::string topPath_;
    std::string ratePath_;
    std::string dailyPath_;

    // The top list's pages, kept for a second: a second of staleness in an order of play
    // counts is invisible to players. Pages this process changes are dropped at once. 4 MiB
    // holds about 500 pages of the usual names.
    static constexpr std::size_t kCachedTopPageBytes = 4 * 1024 * 1024;
    static constexpr std::int64_t kTopPageTtlMs = 1000;
    ListPageCache topPages_{kCachedTopPageBytes, kTopPageTtlMs};
    // Where every page of the top list begins, so a page past the kept ones is read from its
    // start instead of walking the pages before it.
    TopPageStarts topStarts_{kTopPageTtlMs};

    // The daily pick never changes once made, so it is kept after the first lookup of a day.
    std::mutex dailyMutex_;
    std::int64_t dailyDay_ = -1;
    std::string dailyName_;
};

}  // namespace lr::levelserver
