/*
 * Computes images pixel by pixel. The patterns turn a pixel's position straight into a colour.
 * icon() instead asks shapeDistance() how far the pixel's centre lies from the shape's edge and
 * turns that into alpha, while letter() takes its alpha from a font's atlas. The builders clamp
 * their sizes first, because later steps divide by them. Nothing is kept between calls except the
 * star's constant corners, so the same arguments give the same pattern or icon.
 */
#include "platform/render/texture_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>

#include "platform/render/font.h"

namespace lr {

namespace {

int clampSize(int size) {
    return std::clamp(size, 1, 4096);
}

// Scales alpha alone and leaves the colour in place even at zero, so linear filtering across an
// edge does not darken it. The clamp lets icon() pass raw values outside 0..1.
Rgba8 withAlpha(Rgba8 c, float coverage) {
    c.a = static_cast<std::uint8_t>(
        std::lround(static_cast<float>(c.a) * std::clamp(coverage, 0.0f, 1.0f)));
    return c;
}

// Needs t in 0..1, as the result is cast to a byte without a clamp. From 100 to 200 at 0.25 gives
// 125.
Rgba8 mix(Rgba8 a, Rgba8 b, float t) {
    const auto ch = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(
            static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
    };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

// Repeatable pseudo-random value in 0..1, both ends included. The arithmetic is unsigned, so
// overflow wraps by definition, and negative coordinates convert cleanly as well.
float hash(std::uint32_t seed, int x, int y) {
    std::uint32_t h = seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^
                      static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // Keeps 24 bits because a float holds integers of that size exactly.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

/// Signed distance (negative inside) of a point to a closed polygon, in the polygon's units.
template <std::size_t N>
float polygonDistance(const std::array<glm::vec2, N>& corners, glm::vec2 p) {
    float nearest = 1e9f;
    bool inside = false;
    // j trails i and starts at the last corner, so the closing edge is covered too. Corners may
    // run in either direction, but two neighbours must differ: the squared edge length is a
    // divisor.
    for (std::size_t i = 0, j = N - 1; i < N; j = i++) {
        const glm::vec2 a = corners[j], b = corners[i];
        const glm::vec2 edge = b - a;
        // Position of the closest point along the edge, held to 0..1 so that beyond either end the
        // corner itself is measured.
        const float t = std::clamp(glm::dot(p - a, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::length(p - a - edge * t));
        // Even-odd crossing of a ray towards +x.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * edge.x) {
            // Each crossing flips the state, so an odd number means inside. The y test counts a
            // corner level with p for only one of two edges passing through it, and it rules out
            // horizontal edges before the division by b.y - a.y.
            inside = !inside;
        }
    }
    return inside ? -nearest : nearest;
}

/// Five points with straight sides, one pointing up.
float starDistance(glm::vec2 p) {
    constexpr float kOuter = 0.95f, kInner = 0.40f;
    // Built once, on first use. Corners alternate between the outer and inner radius every 36
    // degrees, starting at the top.
    static const std::array<glm::vec2, 10> corners = [] {
        std::array<glm::vec2, 10> c{};
        for (std::size_t i = 0; i < c.size(); ++i) {
            const float angle = glm::pi<float>() * static_cast<float>(i) / 5.0f;
            const float r = i % 2 == 0 ? kOuter : kInner;
            // The shift down centres the star better: its height runs from about -0.82 to 0.90
            // instead of -0.77 to 0.95.
            c[i] = {r * std::sin(angle), r * std::cos(angle) - 0.05f};
        }
        return c;
    }();
    return polygonDistance(corners, p);
}

/// Distance to an axis-aligned box of centre `c` and half-size `h` (negative inside, a
/// bound outside the corners, which is all the anti-aliasing needs).
float boxDistance(glm::vec2 p, glm::vec2 c, glm::vec2 h) {
    const glm::vec2 d = glm::abs(p - c) - h;
    return std::max(d.x, d.y);
}

/// A U with its legs up: a half ring below and two straight legs.
float horseshoeDistance(glm::vec2 p) {
    // With signed distances, min joins two shapes, max keeps their overlap, and abs(d) - w makes a
    // band of half-width w around an outline. Here the band spans radii 0.35 to 0.75, and the max
    // cuts off what lies above y = 0.05.
    const float arc =
        std::max(std::abs(glm::length(p - glm::vec2(0, 0.05f)) - 0.55f) - 0.2f, p.y - 0.05f);
    // Taking abs(x) draws both legs from one box. It spans x 0.35 to 0.75, the same as the ring,
    // and starts at y = 0.04, just under the cut, so no gap shows at the join.
    const float legs = boxDistance({std::abs(p.x), p.y}, {0.55f, 0.47f}, {0.2f, 0.43f});
    return std::min(arc, legs);
}

/// A ring for a bow, a shaft to the right and two teeth hanging from it.
float keyDistance(glm::vec2 p) {
    const float bow = std::abs(glm::length(p - glm::vec2(-0.5f, 0)) - 0.3f) - 0.13f;
    // Starts at x = -0.2, within the bow's band (-0.33 to -0.07 on this side), so the two join
    // without filling the hole.
    const float shaft = boxDistance(p, {0.35f, 0}, {0.55f, 0.09f});
    const float teeth = std::min(boxDistance(p, {0.62f, -0.2f}, {0.07f, 0.2f}),
                                 boxDistance(p, {0.84f, -0.15f}, {0.07f, 0.15f}));
    return std::min({bow, shaft, teeth});
}

/// A front disc and, behind it, the part of a second one it leaves showing.
float twoDiscsDistance(glm::vec2 p) {
    const float front = glm::length(p - glm::vec2(0.28f, -0.2f)) - 0.62f;
    const float back = glm::length(p - glm::vec2(-0.3f, 0.25f)) - 0.62f;
    // The back disc counts only where it is more than 0.12 from the front one, which leaves a
    // clear gap between them.
    return std::min(front, std::max(back, 0.12f - front));
}

/// Signed distance (negative inside) of point p to the shape, in a box of -1..1 with y up.
float shapeDistance(IconShape shape, glm::vec2 p) {
    switch (shape) {
        case IconShape::Disc:
            return glm::length(p) - 0.9f;
        case IconShape::Ring:
            return std::abs(glm::length(p) - 0.7f) - 0.2f;
        case IconShape::Star:
            return starDistance(p);
        case IconShape::ArrowUp: {
            static constexpr std::array<glm::vec2, 7> kArrow{{{0.0f, 0.92f},
                                                              {0.8f, 0.1f},
                                                              {0.3f, 0.1f},
                                                              {0.3f, -0.9f},
                                                              {-0.3f, -0.9f},
                                                              {-0.3f, 0.1f},
                                                              {-0.8f, 0.1f}}};
            return polygonDistance(kArrow, p);
        }
        case IconShape::Heart: {
            const glm::vec2 q(std::abs(p.x), p.y);
            const float lobes = glm::length(q - glm::vec2(0.42f, 0.3f)) - 0.45f;
            // The slanted side, mirrored through q.x. The factor 0.7 brings its slope close to one
            // unit per unit of distance, so its edge blurs about as widely as the others.
            const float tip = (q.x + (0.05f - q.y) * 0.95f) * 0.7f - 0.55f;
            return std::min(lobes, std::max(tip, q.y - 0.45f));
        }
        case IconShape::Bolt: {
            static constexpr std::array<glm::vec2, 6> kBolt{{{0.3f, 0.95f},
                                                             {-0.5f, -0.05f},
                                                             {-0.02f, -0.05f},
                                                             {-0.3f, -0.95f},
                                                             {0.5f, 0.1f},
                                                             {0.02f, 0.1f}}};
            return polygonDistance(kBolt, p);
        }
        case IconShape::Horseshoe:
            return horseshoeDistance(p);
        case IconShape::Key:
            return keyDistance(p);
        case IconShape::Shield: {
            static constexpr std::array<glm::vec2, 5> kCrest{
                {{-0.75f, 0.85f}, {0.75f, 0.85f}, {0.75f, 0.15f}, {0.0f, -0.92f}, {-0.75f, 0.15f}}};
            return polygonDistance(kCrest, p);
        }
        case IconShape::TwoDiscs:
            return twoDiscsDistance(p);
    }
    // A value outside the enum counts as outside the shape, so icon() leaves the image
    // transparent.
    return 1;
}

}  // namespace

Image TextureBuilder::checker(int size, int cells, Rgba8 a, Rgba8 b) {
    size = clampSize(size);
    // No more cells than pixels, so each cell gets at least one. An even number keeps the pattern
    // alternating where the texture repeats.
    cells = std::clamp(cells, 1, size);
    Image img(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Multiplying before dividing spreads the remainder: 10 pixels in 3 cells give widths
            // 4, 3 and 3. The largest product, 4095 * 4096, fits an int.
            img.at(x, y) = ((x * cells / size + y * cells / size) % 2 == 0) ? a : b;
        }
    }
    return img;
}

Image TextureBuilder::stripes(int size, int count, Rgba8 a, Rgba8 b, bool vertical) {
    size = clampSize(size);
    count = std::clamp(count, 1, size);
    Image img(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Vertical stripes change along x, so x picks the stripe; horizontal ones use y.
            const int k = (vertical ? x : y) * count / size;
            img.at(x, y) = k % 2 == 0 ? a : b;
        }
    }
    return img;
}

Image TextureBuilder::verticalGradient(int width, int height, Rgba8 top, Rgba8 bottom) {
    width = clampSize(width);
    height = clampSize(height);
    Image img(width, height);
    for (int y = 0; y < height; ++y) {
        // Dividing by height - 1 makes the last row exactly `bottom`: five rows use 0, 0.25, 0.5,
        // 0.75 and 1. A single row has no such span and takes `top`.
        const Rgba8 c =
            mix(top, bottom,
                height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0.0f);
        for (int x = 0; x < width; ++x) img.at(x, y) = c;
    }
    return img;
}

Image TextureBuilder::noise(int size, std::uint32_t seed, Rgba8 base, int amount, int cellPixels) {
    size = clampSize(size);
    cellPixels = std::clamp(cellPixels, 1, size);
    amount = std::clamp(amount, 0, 255);
    const int cells = std::max(size / cellPixels, 1);
    Image img(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Bilinear value noise on a grid that wraps, so the texture tiles.
            const float fx = static_cast<float>(x) / static_cast<float>(cellPixels);
            const float fy = static_cast<float>(y) / static_cast<float>(cellPixels);
            const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
            const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
            // The modulo joins the last grid column and row to the first. At size 64 with 8-pixel
            // cells, x = 63 lies between columns 7 and 8, and 8 wraps to 0, the column the next
            // tile starts with.
            const auto h = [&](int cx, int cy) { return hash(seed, cx % cells, cy % cells); };
            const float top = h(x0, y0) + (h(x0 + 1, y0) - h(x0, y0)) * tx;
            const float bot = h(x0, y0 + 1) + (h(x0 + 1, y0 + 1) - h(x0, y0 + 1)) * tx;
            // Maps 0..1 to -1..1, so the noise darkens as well as brightens.
            const float n = (top + (bot - top) * ty) * 2 - 1;
            const auto ch = [&](std::uint8_t c) {
                // Clamped before the cast, or 250 + 20 would wrap to a dark value instead of
                // stopping at 255.
                return static_cast<std::uint8_t>(std::clamp(
                    static_cast<int>(
                        std::lround(static_cast<float>(c) + n * static_cast<float>(amount))),
                    0, 255));
            };
            // The same n moves red, green and blue together, so the brightness varies rather than
            // each channel on its own. Alpha is kept.
            img.at(x, y) = {ch(base.r), ch(base.g), ch(base.b), base.a};
        }
    }
    return img;
}

Image TextureBuilder::icon(IconShape shape, int size, Rgba8 colour) {
    size = clampSize(size);
    Image img(size, size);
    // Width of one pixel in shape units, as the shapes span -1..1: 0.0625 at size 32.
    const float pixel = 2.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Image rows run down; the shapes are drawn with y up.
            const glm::vec2 p((static_cast<float>(x) + 0.5f) * pixel - 1,
                              1 - (static_cast<float>(y) + 0.5f) * pixel);
            const float d = shapeDistance(shape, p);
            // Spreads the edge over one pixel: a centre on the outline gets half coverage, one
            // half a pixel inside gets full, and one half a pixel outside gets none.
            img.at(x, y) = withAlpha(colour, 0.5f - d / pixel);
        }
    }
    return img;
}

Image TextureBuilder::letter(char32_t character, const Font* font, int size, Rgba8 colour) {
    size = clampSize(size);
    // Filled up front, so the early returns and the pixels outside the glyph need no further work.
    Image img(size, size, withAlpha(colour, 0));
    if (!font) return img;
    Font::Glyph g;
    if (!font->glyph(character, 0, g)) return img;
    const Image& atlas = font->atlas()->image();
    // Fit the glyph's box into 80% of the image, keeping its shape, and sample the atlas.
    const glm::vec2 box = g.max - g.min;
    // Needs a box with width and height above zero. A 20 by 40 glyph at size 64 gets scale 1.28,
    // so it is drawn 25.6 by 51.2 with offsets of 19.2 and 6.4.
    const float scale = 0.8f * static_cast<float>(size) / std::max(box.x, box.y);
    const glm::vec2 offset = (glm::vec2(static_cast<float>(size)) - box * scale) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Maps the pixel's centre back to a fraction of the glyph's box. Rows are flipped
            // because the box has y up.
            const glm::vec2 local =
                (glm::vec2(static_cast<float>(x), static_cast<float>(size - 1 - y)) + 0.5f -
                 offset) /
                scale / box;
            if (local.x < 0 || local.y < 0 || local.x >= 1 || local.y >= 1) continue;
            const glm::vec2 uv = g.uvMin + (g.uvMax - g.uvMin) * local;
            const int ax = std::clamp(static_cast<int>(uv.x * static_cast<float>(atlas.width())), 0,
                                      atlas.width() - 1);
            // v runs up while atlas rows run down, hence 1 - uv.y. The clamp keeps rounding at the
            // border from reading outside the atlas.
            const int ay =
                std::clamp(static_cast<int>((1 - uv.y) * static_cast<float>(atlas.height())), 0,
                           atlas.height() - 1);
            img.at(x, y) = withAlpha(colour, static_cast<float>(atlas.at(ax, ay).a) / 255.0f);
        }
    }
    return img;
}

std::shared_ptr<const Texture> TextureBuilder::makeTexture(Image image, TextureFilter filter,
                                                           TextureWrap wrap) {
    // Texture derives from enable_shared_from_this, which works only once a shared_ptr owns the
    // object.
    return std::make_shared<Texture>(std::move(image), filter, wrap);
}

}  // namespace lr
