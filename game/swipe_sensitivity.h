#pragma once

namespace lr {

/// The player's swipe sensitivity, process-wide like the run's choices: 100 % keeps the
/// rider's own threshold, 200 % halves the distance a finger must travel, 50 % doubles it.
struct SwipeSensitivity {
    SwipeSensitivity() = delete;

    static constexpr int kDefaultPercent = 100;
    static constexpr int kLowestPercent = 50;
    static constexpr int kHighestPercent = 200;
    static inline int percent = kDefaultPercent;

    /// The distance in pixels a swipe must pass, from the rider's own at 100 %.
    static float threshold(float atDefault) {
        const int p = percent < kLowestPercent    ? kLowestPercent
                      : percent > kHighestPercent ? kHighestPercent
                                                  : percent;
        return atDefault * static_cast<float>(kDefaultPercent) / static_cast<float>(p);
    }
};

}  // namespace lr
