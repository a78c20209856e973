#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace lr::levelserver {

/// The answers of a list's pages, kept for a moment, whichever page: a page asked for again
/// within `ttlMs` costs no database read and no JSON, however deep it is. A page is kept until
/// `ttlMs` has passed or this process writes anything that can reorder the list; the lifetime
/// bounds how stale a page can be when another process sharing the database wrote. At most
/// `maxBytes` are kept (bodies plus a fixed charge per page, so a scan of page numbers past
/// the end cannot grow it either); past that, a page is answered without being kept.
class ListPageCache {
public:
    ListPageCache(std::size_t maxBytes, std::int64_t ttlMs) : maxBytes_(maxBytes), ttlMs_(ttlMs) {}

    std::optional<std::string> find(std::int64_t page, std::int64_t nowMs) const;
    /// Keeps `body` unless a write came since `generation` (taken before reading the store).
    void offer(std::int64_t page, std::string body, std::int64_t nowMs, std::uint64_t generation);
    std::uint64_t generation() const;
    void invalidate();

private:
    struct Entry {
        std::string body;
        std::int64_t storedMs = 0;
    };

    bool expired(const Entry& entry, std::int64_t nowMs) const;
    static std::size_t charge(const std::string& body);
    void dropExpired(std::int64_t nowMs);

    const std::size_t maxBytes_;
    const std::int64_t ttlMs_;
    mutable std::mutex mutex_;
    std::unordered_map<std::int64_t, Entry> pages_;
    std::size_t bytes_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace lr::levelserver
