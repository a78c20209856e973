#pragma once

#include <cstdint>
#include <memory>

#include "platform/render/image.h"
#include "platform/render/texture.h"

namespace lr {

class Font;

/// Shapes the icon builder draws (pick-ups, buttons, markers).
enum class IconShape { Disc, Ring, Star, ArrowUp, Heart, Bolt, Horseshoe, Key, Shield, TwoDiscs };

/// Generated images for textures. Sizes are pixels (clamped to 1..4096); colours are straight
/// RGBA. Each returns a new Image; wrap it with makeTexture() to draw it.
class TextureBuilder {
public:
    /// `cells` squares across and down.
    static Image checker(int size, int cells, Rgba8 a, Rgba8 b);
    /// `count` stripes of alternating colours, vertical (across x) or horizontal.
    static Image stripes(int size, int count, Rgba8 a, Rgba8 b, bool vertical = true);
    /// Top row `top` to bottom row `bottom`.
    static Image verticalGradient(int width, int height, Rgba8 top, Rgba8 bottom);
    /// Smooth value noise around `base`, each channel moved by up to ±amount (0..255).
    static Image noise(int size, std::uint32_t seed, Rgba8 base, int amount, int cellPixels = 8);
    /// A shape in `colour` on transparent, anti-aliased edges.
    static Image icon(IconShape shape, int size, Rgba8 colour);
    /// One character of `font` centred on transparent, filling most of the height. A missing
    /// font gives a blank image.
    static Image letter(char32_t character, const Font* font, int size, Rgba8 colour);

    static std::shared_ptr<const Texture> makeTexture(Image image,
                                                      TextureFilter filter = TextureFilter::Linear,
                                                      TextureWrap wrap = TextureWrap::Repeat);
};

}  // namespace lr
