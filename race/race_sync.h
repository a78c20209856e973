#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/match_state.h"

namespace lr {

/// A position sync, the one race message sent unreliably, as it reads:
///
///     sync_(X, Y, Z)_LANE[_SPEED[_DELAY[_UP_FLIGHT]]]
///
/// SPEED is the rider's along the course, DELAY the milliseconds the sync took to reach the
/// server, UP its body's vertical speed and FLIGHT a RiderFlight digit. Fields come in the
/// order they were added, so a game that knows fewer reads the ones it knows and passes over
/// the rest (a reader of the shorter sync takes parts 1 to 4 and nothing after them).
struct RaceSync {
    glm::vec3 position{0.0f};
    int lane = 0;
    std::optional<float> speed;
    std::optional<float> senderDelayMillis;
    std::optional<float> verticalSpeed;
    std::optional<RiderFlight> flight;
    /// What was passed over as not of its form, for a log line; empty when nothing was.
    std::string ignored;

    /// The sync in `parts` (the message split at "_"). Without a readable position or lane
    /// there is nothing to apply: nothing, and `why` says what was wrong. A later field that
    /// does not read is left out and named in `ignored`; vertical speed and flight come as a
    /// pair or not at all.
    static std::optional<RaceSync> read(const std::vector<std::string>& parts, std::string& why);

    /// `text`, a sync as the rider writes it (without a delay), with `millis` put in as the
    /// delay, after the speed; appended when the text stops short of a speed.
    static std::string withSenderDelay(std::string_view text, std::uint32_t millis);
};

}  // namespace lr
