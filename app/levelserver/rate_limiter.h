#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace lr::levelserver {

/// A token bucket per client address for one kind of request.
/// Each address may make `burst` requests at once and regains `perMinute` a minute. Safe to
/// call from every worker thread. Time is passed in (milliseconds of a steady clock) so the
/// owner decides which clock counts.
class RateLimiter {
public:
    RateLimiter(double perMinute, double burst);

    /// Takes one request's token for this address; false when the address has none left.
    bool allow(const std::string& address, std::int64_t nowMs);
    /// Whether the address has a token now, without taking it (the owner takes one later with
    /// allow() when the request turns out to count, as a fetch answered 404 does).
    bool hasToken(const std::string& address, std::int64_t nowMs);

private:
    struct Bucket {
        double tokens;
        std::int64_t lastMs;
    };

    void forgetIdle(std::int64_t nowMs);

    double perMs_;
    double burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    std::size_t pruneAt_ = 10000;
};

}  // namespace lr::levelserver
