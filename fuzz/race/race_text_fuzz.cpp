// Any bytes as a race message, to the readers of its fields and of a whole position sync: a
// position that reads must write and read back as the same position, a sync that reads must
// hold a lane of the road and its flight with its vertical speed, and nothing may throw or
// read out of bounds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "race/race_sync.h"
#include "race/race_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string& part : lr::RaceText::split(text)) {
        if (part.find('_') != std::string::npos) std::abort();
        if (const auto v = lr::parseVectorText(part)) {
            const auto again = lr::parseVectorText(lr::RaceText::formatVector(*v));
            if (!again) std::abort();
            for (int i = 0; i < 3; ++i) {
                const float tolerance = 0.006f + std::abs((*v)[i]) * 1e-6f;
                if (std::abs((*again)[i] - (*v)[i]) > tolerance) std::abort();
            }
        }
        (void)lr::RaceText::parseWhole(part);
        (void)lr::RaceText::parseNumber(part);
    }
    const std::vector<std::string> parts = lr::RaceText::split(text);
    std::string why;
    if (const auto sync = lr::RaceSync::read(parts, why)) {
        if (sync->lane < 0 || sync->lane > 2 || !why.empty()) std::abort();
        if (sync->flight.has_value() != sync->verticalSpeed.has_value()) std::abort();
    } else if (why.empty()) {
        std::abort();
    }
    const std::string delayed = lr::RaceSync::withSenderDelay(text, 250);
    if (lr::RaceText::split(delayed).size() != parts.size() + 1) std::abort();
    if (lr::RaceText::forLog(text).size() > 80 * 4 + 3) std::abort();
    return 0;
}
