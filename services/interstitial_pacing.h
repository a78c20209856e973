#pragma once

#include <optional>
#include <string>

namespace lr {

/// When the game may put an interstitial in front of the player. The values are chosen in
/// content/ (see there why); the defaults let every show through.
struct InterstitialPacingRules {
    /// Runs a new player finishes before the first interstitial (none before the first run
    /// either); 0: no such wait.
    int freeRuns = 0;
    /// Unscaled seconds of play from one interstitial to the next.
    double secondsBetween = 0;
};

/// Keeps the game from nagging: no interstitial in a new player's first runs, and at most one
/// in every stretch of play the rules name.
class InterstitialPacing {
public:
    InterstitialPacing() = default;
    explicit InterstitialPacing(InterstitialPacingRules rules) : rules_(rules) {}

    /// Whether one may show now, after `runsEnded` runs and at unscaled time `now`; when not,
    /// `why` says so for the log.
    bool allows(int runsEnded, double now, std::string& why) const;
    /// One went up at `now`.
    void shown(double now) { lastShown_ = now; }
    const InterstitialPacingRules& rules() const { return rules_; }

private:
    InterstitialPacingRules rules_;
    std::optional<double> lastShown_;
};

}  // namespace lr
