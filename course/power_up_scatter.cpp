/*
 * Turns upgrade levels into a list of kinds and z positions without touching the scene; drops asks
 * copies for each kind's count.
 */
#include "course/power_up_scatter.h"

#include <algorithm>

#include "game/saved_keys.h"

namespace lr {

std::string_view PowerUpScatter::levelKey(int kind) {
    static constexpr std::array<std::string_view, kKindCount> kKeys{
        SavedKeys::MagnetLevelKey, SavedKeys::RocketLevelKey, SavedKeys::KeyLevelKey,
        SavedKeys::ShieldLevelKey, SavedKeys::DoubleLevelKey};
    return kKeys[static_cast<std::size_t>(std::clamp(kind, 0, kKindCount - 1))];
}

int PowerUpScatter::copies(int kind, int level) {
    if (level < 0) return 0;
    if (kind == kKey) return level == 0 ? 1 : 2;
    // Levels 0, 1 and 2 give 1, 2 and 3 copies; the cap also keeps the index into groupOffsets in
    // range.
    return std::min(level, 2) + 1;
}

void PowerUpScatter::drops(const std::array<int, kKindCount>& levels, float riderZ,
                           std::vector<Drop>& out) {
    out.clear();
    for (int kind = 0; kind < kKindCount; ++kind) {
        // For a rider at z 0, kind 3 has base 400, so at level 1 its two copies land at 700 and
        // 1000.
        const float base = riderZ + kAhead + kKindStep * static_cast<float>(kind);
        const int n = copies(kind, levels[static_cast<std::size_t>(kind)]);
        for (int i = 0; i < n; ++i)
            out.push_back({kind, base + groupOffsets[static_cast<std::size_t>(i)]});
    }
}

}  // namespace lr
