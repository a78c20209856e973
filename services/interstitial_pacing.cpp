/*
 * Turns the run count and the time since the last show into a yes or no for one more interstitial,
 * wording each refusal for the log.
 */
#include "services/interstitial_pacing.h"

namespace lr {

bool InterstitialPacing::allows(int runsEnded, double now, std::string& why) const {
    // With freeRuns 3, run counts 0 to 3 are refused and 4 is the first to pass on to the time
    // check.
    if (rules_.freeRuns > 0 && runsEnded <= rules_.freeRuns) {
        why = "run " + std::to_string(runsEnded) + " of the first " +
              std::to_string(rules_.freeRuns) + " shows none";
        return false;
    }
    // Until shown() has been called there is no last time, so this wait does not apply.
    if (lastShown_ && now - *lastShown_ < rules_.secondsBetween) {
        why = "the last one was " + std::to_string(static_cast<int>(now - *lastShown_)) + " s ago";
        return false;
    }
    return true;
}

}  // namespace lr
