#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "app/levelserver/level_store.h"

namespace lr::levelserver {

/// Where each page of the top list begins, kept for a moment. The top list is ordered by play
/// counts, which change all the time, so no stored place can page it by number; with the key
/// of a page's first level, the page is a range of the list's index, as quick to read as the
/// first page, where an OFFSET walked every page before it. The starts come from one walk of
/// the list and are taken again once `ttlMs` has passed or this process lists a level (which
/// adds to the list's end and can make a new page). Only where pages begin can be that old;
/// each page's levels are read as they are now. Safe from any thread.
class TopPageStarts {
public:
    using Load = std::function<std::vector<TopListKey>()>;

    explicit TopPageStarts(std::int64_t ttlMs) : ttlMs_(ttlMs) {}

    /// The key page `page` begins at, nothing past the list's end. Calls `load` for fresh
    /// starts when the kept ones are too old; one caller at a time does, and the others use
    /// the older ones meanwhile while they are still of this process's list.
    std::optional<TopListKey> startOf(std::int64_t page, std::int64_t nowMs, const Load& load);
    /// Called when this process has listed a level.
    void invalidate();

private:
    struct Starts {
        std::vector<TopListKey> keys;
        std::int64_t takenMs = 0;
        std::uint64_t generation = 0;
    };

    std::shared_ptr<const Starts> fresh(std::int64_t nowMs) const;
    /// The kept starts if they are of this process's list, however old.
    std::shared_ptr<const Starts> current() const;
    std::shared_ptr<const Starts> refresh(std::int64_t nowMs, const Load& load);

    const std::int64_t ttlMs_;
    mutable std::mutex mutex_;
    std::shared_ptr<const Starts> starts_;
    std::uint64_t generation_ = 0;
    // Held by the one caller walking the list.
    std::mutex loading_;
};

}  // namespace lr::levelserver
