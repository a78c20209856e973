/*
 * Holds one 32-bit word per layer, bit b of word a set while the two touch; writes update both
 * words, so queries read one.
 */
#include "platform/physics/layer_collision_matrix.h"

namespace lr {

LayerCollisionMatrix::LayerCollisionMatrix() {
    masks_.fill(0xFFFFFFFFu);
}

bool LayerCollisionMatrix::setIgnored(int a, int b, bool ignore) {
    if (!valid(a) || !valid(b)) return false;
    const auto bitA = 1u << a;
    const auto bitB = 1u << b;
    if (ignore) {
        // Ignoring (3, 5) clears bit 5 of word 3 and bit 3 of word 5.
        masks_[a] &= ~bitB;
        masks_[b] &= ~bitA;
    } else {
        masks_[a] |= bitB;
        masks_[b] |= bitA;
    }
    return true;
}

bool LayerCollisionMatrix::ignored(int a, int b) const {
    // An invalid layer reads as ignored, in step with the 0 that mask() gives for it.
    if (!valid(a) || !valid(b)) return true;
    return (masks_[a] & (1u << b)) == 0;
}

std::uint32_t LayerCollisionMatrix::mask(int layer) const {
    return valid(layer) ? masks_[layer] : 0u;
}

}  // namespace lr
