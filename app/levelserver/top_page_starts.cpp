#include "app/levelserver/top_page_starts.h"

namespace lr::levelserver {

std::optional<TopListKey> TopPageStarts::startOf(std::int64_t page, std::int64_t nowMs,
                                                 const Load& load) {
    std::shared_ptr<const Starts> starts = fresh(nowMs);
    if (!starts) starts = refresh(nowMs, load);
    if (page < 0 || page >= static_cast<std::int64_t>(starts->keys.size())) return std::nullopt;
    return starts->keys[static_cast<std::size_t>(page)];
}

void TopPageStarts::invalidate() {
    std::lock_guard lock(mutex_);
    ++generation_;
}

std::shared_ptr<const TopPageStarts::Starts> TopPageStarts::fresh(std::int64_t nowMs) const {
    std::lock_guard lock(mutex_);
    if (!starts_ || starts_->generation != generation_ || nowMs - starts_->takenMs >= ttlMs_ ||
        nowMs < starts_->takenMs)
        return nullptr;
    return starts_;
}

std::shared_ptr<const TopPageStarts::Starts> TopPageStarts::current() const {
    std::lock_guard lock(mutex_);
    if (!starts_ || starts_->generation != generation_) return nullptr;
    return starts_;
}

std::shared_ptr<const TopPageStarts::Starts> TopPageStarts::refresh(std::int64_t nowMs,
                                                                    const Load& load) {
    std::unique_lock walking(loading_, std::try_to_lock);
    if (!walking) {
        // Another caller is walking: older starts of this process's list do meanwhile.
        if (auto starts = current()) return starts;
        walking.lock();
        // The walk waited for brought starts as new as any this caller could take itself.
        if (auto starts = current()) return starts;
    } else if (auto starts = fresh(nowMs)) {
        return starts;  // a walk finished just before this one began
    }
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        generation = generation_;
    }
    auto starts = std::make_shared<const Starts>(Starts{load(), nowMs, generation});
    std::lock_guard lock(mutex_);
    // A level listed during the walk may be missing from it: used once, not kept.
    if (generation == generation_) starts_ = starts;
    return starts;
}

}  // namespace lr::levelserver
