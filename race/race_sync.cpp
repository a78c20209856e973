/*
 * Reads a position sync from its "_"-separated parts, and edits a sync's text to carry the
 * sender's link delay. TarnMultiManager::flushOutgoing calls withSenderDelay just before sending;
 * a reader splits the text it received and hands the parts to read. Position and lane decide
 * whether there is a sync at all, while a later field that cannot be read is dropped and the rest
 * kept.
 */
#include "race/race_sync.h"

#include "race/race_text.h"

namespace lr {

namespace {

constexpr std::size_t kPosition = 1, kLane = 2, kSpeed = 3, kDelay = 4, kUp = 5, kFlight = 6;

}  // namespace

std::optional<RaceSync> RaceSync::read(const std::vector<std::string>& parts, std::string& why) {
    if (parts.size() <= kLane) {
        why = "a position sync needs a position and a lane";
        return std::nullopt;
    }
    RaceSync sync;
    const auto position = RaceText::parseVector(parts[kPosition]);
    const auto lane = RaceText::parseWhole(parts[kLane]);
    if (!position) {
        why = "the sync's position is not a vector text";
        return std::nullopt;
    }
    if (!lane || *lane < 0 || *lane > 2) {
        why = "the sync's lane is not 0, 1 or 2";
        return std::nullopt;
    }
    sync.position = *position;
    sync.lane = *lane;
    // A field the message is too short to hold is simply left unset; one that is there but
    // unreadable is also named in `ignored`.
    const auto number = [&](std::size_t i, const char* name) -> std::optional<float> {
        if (parts.size() <= i) return std::nullopt;
        const auto value = RaceText::parseNumber(parts[i]);
        if (!value) sync.ignored += std::string(sync.ignored.empty() ? "" : ", ") + name;
        return value;
    };
    sync.speed = number(kSpeed, "speed");
    sync.senderDelayMillis = number(kDelay, "delay");
    const auto up = number(kUp, "vertical speed");
    // An unreadable vertical speed before a good flight digit leaves both unset, with `ignored`
    // reading "vertical speed, flight".
    if (parts.size() > kFlight) {
        const auto flight = RaceText::parseWhole(parts[kFlight]);
        if (flight && *flight >= static_cast<int>(RiderFlight::Ground) &&
            *flight <= static_cast<int>(RiderFlight::Booster) && up) {
            sync.verticalSpeed = up;
            sync.flight = static_cast<RiderFlight>(*flight);
        } else {
            sync.ignored += std::string(sync.ignored.empty() ? "" : ", ") + "flight";
        }
    }
    return sync;
}

std::string RaceSync::withSenderDelay(std::string_view text, std::uint32_t millis) {
    std::vector<std::string> parts = RaceText::split(text);
    const std::string delay = std::to_string(millis);
    // With a delay of 35, six parts ending in 12.50_0.40_0 become seven ending in 12.50_35_0.40_0,
    // which moves vertical speed and flight to the places read expects.
    if (parts.size() >= kDelay) {
        parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(kDelay), delay);
    } else {
        parts.push_back(delay);
    }
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += '_';
        out += parts[i];
    }
    return out;
}

}  // namespace lr
