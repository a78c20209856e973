/*
 * Draws the capitals as 128-pixel pictures, each a letter blended over a disc, and keeps them as
 * named textures for the life of the process. The first call to letterPictures fetches the bold
 * font, runs picture for each letter and stores the results; later calls return the same list and
 * leave their log unused.
 */
#include "content/missions/letter_pictures.h"

#include <algorithm>
#include <string>

#include "platform/render/font.h"
#include "platform/render/texture_builder.h"

namespace lr {
namespace {

constexpr int kPixels = 128;
constexpr Rgba8 kDisc{120, 60, 200, 255};
constexpr Rgba8 kInk{255, 255, 255, 255};

// The glyph laid over the disc by its coverage.
Image picture(char letter, const Font* font) {
    Image image = TextureBuilder::icon(IconShape::Disc, kPixels, kDisc);
    const Image glyph = TextureBuilder::letter(static_cast<char32_t>(letter), font, kPixels, kInk);
    const auto over = [](std::uint8_t below, std::uint8_t above, std::uint8_t a) {
        // Mixes in whole numbers, rounding down: ink 255 at coverage 128 over the disc's red of
        // 120 gives (32640 + 15240) / 255 = 187.
        return static_cast<std::uint8_t>((above * a + below * (255 - a)) / 255);
    };
    for (int y = 0; y < std::min(image.height(), glyph.height()); ++y) {
        for (int x = 0; x < std::min(image.width(), glyph.width()); ++x) {
            Rgba8& p = image.at(x, y);
            const Rgba8& g = glyph.at(x, y);
            p = {over(p.r, g.r, g.a), over(p.g, g.g, g.a), over(p.b, g.b, g.a), std::max(p.a, g.a)};
        }
    }
    return image;
}

}  // namespace

const std::vector<Lettergenerator::Picture>& letterPictures(Log& log) {
    static const std::vector<Lettergenerator::Picture> pictures = [&log] {
        const auto font = Font::shared(FontStyle::Bold, log);
        std::vector<Lettergenerator::Picture> out;
        for (char c = 'A'; c <= 'Z'; ++c) {
            // The letter must stay last in the name: the word display finds its picture by
            // name.back().
            out.push_back({std::string("char") + c,
                           TextureBuilder::makeTexture(picture(c, font.get()),
                                                       TextureFilter::Linear, TextureWrap::Clamp)});
        }
        return out;
    }();
    return pictures;
}

}  // namespace lr
