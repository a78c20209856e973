#include "app/levelserver/rate_limiter.h"

#include <algorithm>

namespace lr::levelserver {

namespace {

// Past this many addresses, full buckets are dropped: a full bucket is the same as no entry,
// so forgetting it changes no answer and keeps memory bounded under a scan of addresses.
constexpr std::size_t kPruneAbove = 10000;

}  // namespace

RateLimiter::RateLimiter(double perMinute, double burst)
    : perMs_(perMinute / 60000.0), burst_(std::max(1.0, burst)) {}

bool RateLimiter::allow(const std::string& address, std::int64_t nowMs) {
    std::lock_guard lock(mutex_);
    auto [it, inserted] = buckets_.try_emplace(address, Bucket{burst_, nowMs});
    Bucket& bucket = it->second;
    if (!inserted) {
        const auto elapsed = static_cast<double>(std::max<std::int64_t>(0, nowMs - bucket.lastMs));
        bucket.tokens = std::min(burst_, bucket.tokens + elapsed * perMs_);
        bucket.lastMs = nowMs;
    }
    const bool allowed = bucket.tokens >= 1.0;
    if (allowed) bucket.tokens -= 1.0;
    if (inserted && buckets_.size() > pruneAt_) {
        forgetIdle(nowMs);
        // Amortized: with many addresses all busy, a scan on every new one would cost more
        // than the requests themselves.
        pruneAt_ = std::max(kPruneAbove, 2 * buckets_.size());
    }
    return allowed;
}

bool RateLimiter::hasToken(const std::string& address, std::int64_t nowMs) {
    std::lock_guard lock(mutex_);
    const auto it = buckets_.find(address);
    if (it == buckets_.end()) return true;
    const auto elapsed = static_cast<double>(std::max<std::int64_t>(0, nowMs - it->second.lastMs));
    return it->second.tokens + elapsed * perMs_ >= 1.0;
}

void RateLimiter::forgetIdle(std::int64_t nowMs) {
    for (auto it = buckets_.begin(); it != buckets_.end();) {
        const auto elapsed = static_cast<double>(nowMs - it->second.lastMs);
        if (it->second.tokens + elapsed * perMs_ >= burst_) {
            it = buckets_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace lr::levelserver
