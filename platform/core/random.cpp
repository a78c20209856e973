/*
 * Expands one 64-bit seed into four state words, steps them with shifts, rotations and xors, and
 * derives the bounded integers and floats from the raw 64-bit outputs.
 */
#include "platform/core/random.h"

namespace lr {
namespace {

std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::setSeed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    // Mixing the seed keeps even seed 0 from leaving the state all zero, where next() would return
    // 0 forever.
    for (auto& s : state_) s = splitMix(x);
}

std::uint64_t Random::next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    // Subtracting in 64 bits avoids int overflow: from -2000000000 to 2000000000 the span is
    // 4000000000.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely; the loop almost never repeats.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r = next();
    while (r >= limit) r = next();
    return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

float Random::value() {
    // 24 random bits: every result is exactly representable and below 1.
    return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f);
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    const float r = min + (max - min) * value();
    // Rounding can lift the result to max, so min is returned instead to keep max excluded.
    return r < max ? r : min;
}

}  // namespace lr
