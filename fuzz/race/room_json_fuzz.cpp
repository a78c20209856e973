// Any bytes as a JSON text from the race service, to the bridge's decoders: each either gives
// a value or refuses with a reason, and never throws.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "race/room_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto room = lr::decodeRoomJson(text, error)) {
        if (room->minToStart < 0 || room->maxPlayers < 0) std::abort();
    } else if (error.empty()) {
        std::abort();
    }
    error.clear();
    if (!lr::decodeInboxJson(text, error) && error.empty()) std::abort();
    error.clear();
    if (!lr::decodeLeaderboardJson(text, error) && error.empty()) std::abort();
    error.clear();
    if (!lr::decodeAchievementsJson(text, error) && error.empty()) std::abort();
    return 0;
}
