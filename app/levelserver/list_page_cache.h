#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace lr::levelserver {

/// The answers of the first pages of a list, kept for a moment. The top list orders by plays
/// and stars, which no index can page through by number, so page N walked N pages of the
/// index on every request. A page is kept until `ttlMs` has passed or this process writes
/// anything that can reorder the list; the lifetime bounds how stale a page can be when
/// another process sharing the database wrote.
class ListPageCache {
public:
    ListPageCache(int pages, std::int64_t ttlMs)
        : pages_(static_cast<std::size_t>(pages)), ttlMs_(ttlMs) {}

    std::optional<std::string> find(std::int64_t page, std::int64_t nowMs) const;
    /// Keeps `body` unless a write came since `generation` (taken before reading the store).
    void offer(std::int64_t page, std::string body, std::int64_t nowMs, std::uint64_t generation);
    std::uint64_t generation() const;
    void invalidate();

private:
    struct Entry {
        std::string body;
        std::int64_t storedMs = 0;
        bool valid = false;
    };

    mutable std::mutex mutex_;
    std::vector<Entry> pages_;
    std::int64_t ttlMs_;
    std::uint64_t generation_ = 0;
};

}  // namespace lr::levelserver
