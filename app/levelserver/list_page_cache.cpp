#include "app/levelserver/list_page_cache.h"

namespace lr::levelserver {

std::optional<std::string> ListPageCache::find(std::int64_t page, std::int64_t nowMs) const {
    if (page < 0 || page >= static_cast<std::int64_t>(pages_.size())) return std::nullopt;
    std::lock_guard lock(mutex_);
    const Entry& entry = pages_[static_cast<std::size_t>(page)];
    if (!entry.valid || nowMs - entry.storedMs >= ttlMs_ || nowMs < entry.storedMs)
        return std::nullopt;
    return entry.body;
}

void ListPageCache::offer(std::int64_t page, std::string body, std::int64_t nowMs,
                          std::uint64_t generation) {
    if (page < 0 || page >= static_cast<std::int64_t>(pages_.size())) return;
    std::lock_guard lock(mutex_);
    if (generation != generation_) return;
    pages_[static_cast<std::size_t>(page)] = Entry{std::move(body), nowMs, true};
}

std::uint64_t ListPageCache::generation() const {
    std::lock_guard lock(mutex_);
    return generation_;
}

void ListPageCache::invalidate() {
    std::lock_guard lock(mutex_);
    ++generation_;
    for (Entry& entry : pages_) entry.valid = false;
}

}  // namespace lr::levelserver
