#pragma once

#include <array>
#include <cstdint>

namespace lr {

/// Which pairs of the 32 layers touch: solid contacts and trigger contacts alike. Every pair
/// starts switched on. The matrix is symmetric: switching (a, b) switches (b, a).
class LayerCollisionMatrix {
public:
    static constexpr int kLayers = 32;

    LayerCollisionMatrix();

    /// Returns false (and changes nothing) for a layer outside 0..31.
    bool setIgnored(int a, int b, bool ignore);
    bool ignored(int a, int b) const;
    bool collides(int a, int b) const { return !ignored(a, b); }
    /// Bit n set: layer n touches `layer`.
    std::uint32_t mask(int layer) const;

    static bool valid(int layer) { return layer >= 0 && layer < kLayers; }

private:
    std::array<std::uint32_t, kLayers> masks_;
};

}  // namespace lr
