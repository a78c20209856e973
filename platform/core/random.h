#pragma once

#include <cstdint>

namespace lr {

/// The game's one seedable random generator (xoshiro256**). The same seed gives the same
/// sequence on every machine and compiler, which is why it does not use <random>'s
/// distributions (their output is implementation-defined).
class Random {
public:
    /// A generator started from `seed`.
    explicit Random(std::uint64_t seed = 1) { setSeed(seed); }

    /// Restarts the sequence from `seed`; every seed, 0 included, gives a usable sequence.
    void setSeed(std::uint64_t seed);
    /// The seed the sequence was last started from.
    std::uint64_t seed() const { return seed_; }

    /// Uniform integer in [min, max); gives min when max <= min.
    int range(int min, int max);
    /// Uniform float in [min, max); gives min when max <= min.
    float range(float min, float max);
    /// Uniform float in [0, 1).
    float value();
    /// The next raw 64 bits of the sequence.
    std::uint64_t next();

private:
    std::uint64_t state_[4] = {};
    std::uint64_t seed_ = 1;
};

}  // namespace lr
