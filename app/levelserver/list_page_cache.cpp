/*
 * Holds finished list pages in memory by page number. A caller takes generation() before reading
 * the store and hands it to offer(), which drops the page if invalidate() ran in between, so old
 * data cannot return after a write. One mutex guards the map, the byte count and the generation;
 * bytes_ must stay the sum of the charges of the pages held.
 */
#include "app/levelserver/list_page_cache.h"

namespace lr::levelserver {

namespace {

// What a kept page costs besides its body: the map's node, the key and the string's header.
constexpr std::size_t kEntryCharge = 96;

}  // namespace

std::optional<std::string> ListPageCache::find(std::int64_t page, std::int64_t nowMs) const {
    std::lock_guard lock(mutex_);
    const auto it = pages_.find(page);
    if (it == pages_.end() || expired(it->second, nowMs)) return std::nullopt;
    return it->second.body;
}

void ListPageCache::offer(std::int64_t page, std::string body, std::int64_t nowMs,
                          std::uint64_t generation) {
    std::lock_guard lock(mutex_);
    if (generation != generation_) return;
    if (const auto it = pages_.find(page); it != pages_.end()) {
        bytes_ -= charge(it->second.body);
        pages_.erase(it);
    }
    // Expired pages are swept out only when room is short; find() merely passes over them.
    if (bytes_ + charge(body) > maxBytes_) dropExpired(nowMs);
    if (bytes_ + charge(body) > maxBytes_) return;
    // The charge is taken before the next line moves body away.
    bytes_ += charge(body);
    pages_.emplace(page, Entry{std::move(body), nowMs});
}

std::uint64_t ListPageCache::generation() const {
    std::lock_guard lock(mutex_);
    return generation_;
}

void ListPageCache::invalidate() {
    std::lock_guard lock(mutex_);
    ++generation_;
    pages_.clear();
    bytes_ = 0;
}

bool ListPageCache::expired(const Entry& entry, std::int64_t nowMs) const {
    // The second test covers a clock set back: a page stored at 5000 and asked for at 1000 has age
    // -4000 and would otherwise outlive its ttl.
    return nowMs - entry.storedMs >= ttlMs_ || nowMs < entry.storedMs;
}

std::size_t ListPageCache::charge(const std::string& body) {
    return body.size() + kEntryCharge;
}

void ListPageCache::dropExpired(std::int64_t nowMs) {
    for (auto it = pages_.begin(); it != pages_.end();) {
        if (expired(it->second, nowMs)) {
            bytes_ -= charge(it->second.body);
            it = pages_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace lr::levelserver
