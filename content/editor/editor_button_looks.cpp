/*
 * Paints 64 by 64 images pixel by pixel and moves each into a new texture, so every call makes
 * another one for the caller to keep.
 */
#include "content/editor/editor_button_looks.h"

#include <cmath>

#include "platform/render/texture.h"

namespace lr::editor_looks {

namespace {

constexpr int kSize = 64;

std::uint8_t shade(std::uint8_t c, float f) {
    return static_cast<std::uint8_t>(static_cast<float>(c) * f);
}

}  // namespace

std::shared_ptr<const Texture> face(Rgba8 colour) {
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        // The factor falls from 1 in row 0 to about 0.75 in row 63, so a channel of 200 ends at
        // 150. It never exceeds 1, which keeps shade() within a byte.
        const float f = 1.0f - 0.25f * static_cast<float>(y) / kSize;
        for (int x = 0; x < kSize; ++x)
            image.at(x, y) = {shade(colour.r, f), shade(colour.g, f), shade(colour.b, f), 255};
    }
    return std::make_shared<const Texture>(std::move(image));
}

std::shared_ptr<const Texture> deleteIcon() {
    Image image(kSize, kSize, {205, 40, 40, 255});
    // Two bars from corner to corner, an eighth of the tile thick, inset by a fifth.
    const float inset = kSize * 0.22f;
    const float half = kSize * 0.07f;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float fx = static_cast<float>(x) + 0.5f;
            const float fy = static_cast<float>(y) + 0.5f;
            const bool inside =
                fx > inset && fx < kSize - inset && fy > inset && fy < kSize - inset;
            // Each difference is zero on one diagonal and grows by 1.414 per pixel of distance
            // from it, so half = 4.48 gives bars about 9 pixels thick.
            const bool onBar =
                std::abs(fx - fy) < half * 1.414f || std::abs(fx + fy - kSize) < half * 1.414f;
            if (inside && onBar) image.at(x, y) = {255, 255, 255, 255};
        }
    }
    return std::make_shared<const Texture>(std::move(image));
}

}  // namespace lr::editor_looks
