#pragma once

#include <string_view>

namespace lr {

/// Identifiers of the game service's achievements and leaderboard.
///
/// This build talks to no phone service, so they are our own names rather than console ids.
/// They must stay stable once released: StoredGameServices keeps unlocks under keys built from
/// them.
struct GSConfig {
    GSConfig() = delete;

    /// Slid under ten obstacles in one run scene.
    static constexpr std::string_view ACH_1 = "slide_under_ten";
    /// Jumped over ten obstacles in one run scene.
    static constexpr std::string_view ACH_2 = "jump_over_ten";
};

}  // namespace lr
