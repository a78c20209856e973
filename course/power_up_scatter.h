#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace lr {

/// How many power-ups of each kind the straight course drops ahead of the rider, and where
/// along the track, by the player's upgrade levels: the more a kind is upgraded, the more
/// copies lie ahead, each group 300 further on.
class PowerUpScatter {
public:
    /// The kinds, in the order of the course's power-up templates.
    enum Kind { kMagnet = 0, kRocket = 1, kKey = 2, kShield = 3, kDouble = 4, kKindCount = 5 };
    /// One copy to place: its kind and how far along the track (world z).
    struct Drop {
        int kind;
        float z;
        bool operator==(const Drop&) const = default;
    };

    /// The lanes a copy lands in, chosen at random with equal chances.
    static constexpr std::array<float, 3> laneXs{-7.0f, 0.0f, 7.0f};
    /// Copies drop from this height and fall onto the track.
    static constexpr float kDropHeight = 30.0f;
    /// The first kind lies this far ahead of the rider, each next kind 100 further.
    static constexpr float kAhead = 100.0f;
    static constexpr float kKindStep = 100.0f;
    /// Where copy i of a kind lies past the kind's base.
    static constexpr std::array<float, 4> groupOffsets{300.0f, 600.0f, 900.0f, 1200.0f};

    /// The stored upgrade level that sets a kind's copies ("Magnet1" ... "Double1").
    static std::string_view levelKey(int kind);
    /// Copies of `kind` at upgrade `level`: none below 0; the key 1 at level 0 and 2 above;
    /// every other kind one more than its level, at most 3.
    static int copies(int kind, int level);
    /// Every drop of one scatter for a rider at `riderZ` with these upgrade levels (by kind),
    /// kind by kind, nearest first. `out` is cleared first and keeps its memory.
    static void drops(const std::array<int, kKindCount>& levels, float riderZ,
                      std::vector<Drop>& out);
};

}  // namespace lr
