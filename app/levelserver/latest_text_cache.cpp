/*
 * Keeps texts and their byte total under one shared mutex: lookups share it, changes hold it
 * alone. Stores, forgets and clears advance one counter, which decides whether a later offer still
 * counts.
 */
#include "app/levelserver/latest_text_cache.h"

#include <mutex>

namespace lr::levelserver {

std::optional<std::string> LatestTextCache::find(std::string_view name) const {
    std::shared_lock lock(mutex_);
    const auto it = texts_.find(std::string(name));
    if (it == texts_.end()) return std::nullopt;
    return it->second;
}

std::uint64_t LatestTextCache::ticket() const {
    std::shared_lock lock(mutex_);
    return uploads_;
}

void LatestTextCache::offer(std::string_view name, std::string_view text, std::uint64_t ticket) {
    std::unique_lock lock(mutex_);
    // The counter spans all names: ticket 5 against uploads_ 6 drops the offer even if another
    // level was uploaded.
    if (ticket == uploads_) put(name, text);
}

void LatestTextCache::stored(std::string_view name, std::string_view text) {
    std::unique_lock lock(mutex_);
    ++uploads_;
    put(name, text);
}

void LatestTextCache::forget(std::string_view name) {
    std::unique_lock lock(mutex_);
    // Advances even when the name isn't cached, since a reader may already hold the old text and
    // offer it later.
    ++uploads_;
    if (auto it = texts_.find(std::string(name)); it != texts_.end()) {
        bytes_ -= it->first.size() + it->second.size();
        texts_.erase(it);
    }
}

void LatestTextCache::clear() {
    std::unique_lock lock(mutex_);
    ++uploads_;
    texts_.clear();
    bytes_ = 0;
}

void LatestTextCache::put(std::string_view name, std::string_view text) {
    std::string key(name);
    if (auto it = texts_.find(key); it != texts_.end()) {
        bytes_ -= it->first.size() + it->second.size();
        texts_.erase(it);
    }
    const std::size_t size = key.size() + text.size();
    // The old entry is already gone, so an oversized text leaves a miss, not a stale hit.
    if (size > maxBytes_) return;
    // Whatever comes first goes: a level that is fetched again is read back in one query.
    while (bytes_ + size > maxBytes_ && !texts_.empty()) {
        // With maxBytes_ 100, bytes_ 90 and size 30, entries go until bytes_ is at most 70.
        const auto victim = texts_.begin();
        bytes_ -= victim->first.size() + victim->second.size();
        texts_.erase(victim);
    }
    bytes_ += size;
    texts_.emplace(std::move(key), std::string(text));
}

}  // namespace lr::levelserver
