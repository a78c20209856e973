/*
 * Turns a piece's resource name into a small square picture and keeps the textures made from such
 * pictures. A lookup by icon path goes through the piece table to a resource name, which selects
 * an outline built from layered point tests. The drawing step samples that outline several times
 * per pixel and blends the tile colour towards white by the share of samples covered. Finished
 * textures stay in a static map without a lock, which is why lookups belong on one thread.
 */
#include "content/pieces/piece_icons.h"

#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

#include "content/pieces/piece_table.h"
#include "platform/render/texture_builder.h"

namespace lr {

namespace {

using Inside = std::function<bool(glm::vec2)>;
/// An outline: shapes in order, each filling or (carve) clearing; the last that holds a point
/// decides it. Points are in a unit square, y up.
struct Outline {
    // The flag is true for a shape that clears. Order matters, as later entries override earlier
    // ones.
    std::vector<std::pair<Inside, bool>> shapes;
    Outline& fill(Inside s) { return shapes.emplace_back(std::move(s), false), *this; }
    Outline& carve(Inside s) { return shapes.emplace_back(std::move(s), true), *this; }
    // Walks the whole list with no early exit, because a later shape may reverse an earlier one. A
    // point that no shape holds is outside.
    bool covers(glm::vec2 p) const {
        bool in = false;
        for (const auto& [shape, carves] : shapes) {
            if (shape(p)) in = !carves;
        }
        return in;
    }
};

// The edges count as inside.
Inside rect(float x0, float y0, float x1, float y1) {
    return [=](glm::vec2 p) { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; };
}
Inside disc(float cx, float cy, float r) {
    return [=](glm::vec2 p) { return glm::length(p - glm::vec2(cx, cy)) <= r; };
}
/// Between radii r0 and r1, at angles a0..a1 degrees (0 along +x, counter-clockwise).
Inside ring(float cx, float cy, float r0, float r1, float a0 = -180, float a1 = 180) {
    return [=](glm::vec2 p) {
        const glm::vec2 d = p - glm::vec2(cx, cy);
        const float r = glm::length(d);
        // atan2 gives radians from -pi to pi, turned here into degrees from -180 to 180. A range
        // that crosses the 180 degree line therefore cannot be given as a0..a1.
        const float a = std::atan2(d.y, d.x) * 57.29578f;
        return r >= r0 && r <= r1 && a >= a0 && a <= a1;
    };
}
// Even-odd test: counts the edges crossed by a ray going from p towards +x, an odd count meaning
// inside. j starts at the last point, so the outline closes itself and the first point need not be
// repeated. Winding direction does not matter.
Inside polygon(std::vector<glm::vec2> points) {
    return [points = std::move(points)](glm::vec2 p) {
        bool in = false;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            // The first test skips edges that do not span p.y, level ones included, so the
            // division never meets a zero height. For "Ramp" and p = (0.7, 0.3), the slope is
            // crossed at x = 0.30, left of p, and the upright side at 0.88, right of p: one
            // crossing, so p is inside.
            const glm::vec2 a = points[i], b = points[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                in = !in;
        }
        return in;
    };
}
// An upright triangle centred on cx, with its tip `height` above the base.
Inside cone(float cx, float base, float halfWidth, float height) {
    return polygon({{cx - halfWidth, base}, {cx + halfWidth, base}, {cx, base + height}});
}
/// The profile of a quarter pipe of radius r standing on y0 from x0.
Inside quarter(float x0, float y0, float r) {
    // The arc's centre is r above the foot at x0, so the surface is level at x0 and upright at x0
    // + r. Solid points are those at least r from that centre.
    return [=](glm::vec2 p) {
        return p.x >= x0 && p.x <= x0 + r && p.y >= y0 &&
               glm::length(p - glm::vec2(x0, y0 + r)) >= r;
    };
}

// Names are compared whole, so the order of the tests is free. An unmatched name yields an empty
// outline, which covers nothing and leaves a plain tile.
Outline outlineOf(std::string_view r) {
    Outline o;
    if (r == "BoxBiglThin") return o.fill(rect(0.1f, 0.22f, 0.9f, 0.5f)), o;
    if (r == "BoxSmallThin") return o.fill(rect(0.22f, 0.22f, 0.78f, 0.34f)), o;
    if (r == "Curve90") return o.fill(ring(0.15f, 0.15f, 0.5f, 0.68f, 0, 90)), o;
    if (r == "One4CircleSmall") return o.fill(quarter(0.3f, 0.2f, 0.4f)), o;
    if (r == "One4Circle") return o.fill(quarter(0.15f, 0.15f, 0.7f)), o;
    if (r == "Ramp") return o.fill(polygon({{0.12f, 0.2f}, {0.88f, 0.2f}, {0.88f, 0.62f}})), o;
    // The carve must follow the fill. At (0.5, 0.5) the slab fills the point, then the disc, whose
    // centre is 0.12 away, clears it; (0.15, 0.3) is about 0.47 away and stays filled.
    if (r == "InsideCurve")
        return o.fill(rect(0.1f, 0.2f, 0.9f, 0.62f)).carve(disc(0.5f, 0.62f, 0.32f)), o;
    if (r == "SmallCone")
        return o.fill(cone(0.2f, 0.18f, 0.1f, 0.42f))
                   .fill(cone(0.8f, 0.18f, 0.1f, 0.42f))
                   .fill(rect(0.2f, 0.44f, 0.8f, 0.52f)),
               o;
    if (r == "HalfCircle") return o.fill(ring(0.5f, 0.2f, 0.26f, 0.36f, 0, 180)), o;
    if (r == "BoxAngle")
        return o.fill(polygon({{0.12f, 0.22f}, {0.82f, 0.5f}, {0.86f, 0.62f}, {0.1f, 0.32f}})), o;
    if (r == "BoxSmallThick") return o.fill(rect(0.3f, 0.2f, 0.7f, 0.6f)), o;
    if (r == "BoxBiglThick") return o.fill(rect(0.1f, 0.2f, 0.9f, 0.58f)), o;
    if (r == "HalfRamp")
        return o.fill(polygon({{0.1f, 0.78f}, {0.9f, 0.78f}, {0.9f, 0.5f}}))
                   .fill(rect(0.08f, 0.15f, 0.14f, 0.78f))
                   .fill(rect(0.86f, 0.15f, 0.92f, 0.78f)),
               o;
    if (r == "BigCone") return o.fill(cone(0.5f, 0.15f, 0.32f, 0.7f)), o;
    // Four spikes hang point down from a bar; their bases lie on its lower edge at 0.72.
    if (r == "CurveConeSmall") {
        o.fill(rect(0.1f, 0.72f, 0.9f, 0.8f));
        for (float x : {0.2f, 0.4f, 0.6f, 0.8f})
            o.fill(polygon({{x - 0.07f, 0.72f}, {x + 0.07f, 0.72f}, {x, 0.45f}}));
        return o;
    }
    if (r == "CurveConeLong") {
        for (int i = 0; i < 4; ++i) {
            // The sine staggers the row: for i = 0 to 3 the bases come out near 0.2, 0.3, 0.19 and
            // 0.1, at x = 0.18, 0.39, 0.6 and 0.81.
            const float x = 0.18f + 0.21f * static_cast<float>(i);
            o.fill(cone(x, 0.2f + 0.1f * std::sin(static_cast<float>(i) * 1.6f), 0.08f, 0.3f));
        }
        return o;
    }
    if (r == "CircleRotater")
        return o.fill(ring(0.5f, 0.55f, 0.24f, 0.32f))
                   .fill(rect(0.47f, 0.23f, 0.53f, 0.6f))
                   .fill(rect(0.3f, 0.15f, 0.7f, 0.2f)),
               o;
    if (r == "circle")
        return o.fill(ring(0.5f, 0.52f, 0.26f, 0.38f)).fill(rect(0.2f, 0.12f, 0.8f, 0.18f)), o;
    if (r == "rocket")
        return o.fill(rect(0.2f, 0.42f, 0.64f, 0.58f))
                   .fill(polygon({{0.64f, 0.4f}, {0.64f, 0.6f}, {0.86f, 0.5f}}))
                   .fill(polygon({{0.14f, 0.3f}, {0.3f, 0.42f}, {0.2f, 0.42f}}))
                   .fill(polygon({{0.14f, 0.7f}, {0.3f, 0.58f}, {0.2f, 0.58f}})),
               o;
    if (r == "bomb")
        return o.fill(disc(0.48f, 0.42f, 0.26f))
                   .fill(rect(0.6f, 0.62f, 0.66f, 0.76f))
                   .fill(disc(0.68f, 0.8f, 0.05f)),
               o;
    return o;
}

// Goes by the root's tag, so "circle" is red although its band is ridden. Whatever matches no
// test, an empty tag included, gets violet.
Rgba8 tileColour(std::string_view tag) {
    if (tag == "Ground") return {40, 170, 180, 255};
    if (tag == "SlideObstacle") return {235, 185, 30, 255};
    if (tag == "Obstacle") return {210, 55, 45, 255};
    return {140, 80, 200, 255};
}

}  // namespace

Image PieceIcons::draw(std::string_view resource) {
    // Null for an unknown resource; the tag then falls back to empty.
    const pieces::PieceRow* row = pieces::findByResource(resource);
    const Outline outline = outlineOf(resource);
    const Rgba8 tile = tileColour(row ? row->tag : "");
    Image image(kPixels, kPixels);
    constexpr int kSamples = 3;  // per side, for soft edges
    const float n = static_cast<float>(kPixels);
    for (int y = 0; y < kPixels; ++y) {
        for (int x = 0; x < kPixels; ++x) {
            int covered = 0;
            for (int s = 0; s < kSamples * kSamples; ++s) {
                // Sample s lies in column s % 3 and row s / 3, at the centre of its ninth of the
                // pixel. Image rows run downwards while outlines have y up, hence the 1 - y: pixel
                // (0, 0) has its first sample near (0.003, 0.997).
                const glm::vec2 p{
                    (static_cast<float>(x) + (static_cast<float>(s % kSamples) + 0.5f) / kSamples) /
                        n,
                    1.0f - (static_cast<float>(y) +
                            (static_cast<float>(s / kSamples) + 0.5f) / kSamples) /
                               n};
                covered += outline.covers(p) ? 1 : 0;
            }
            const float t = static_cast<float>(covered) / (kSamples * kSamples);
            // Moves a channel towards 255 by the covered share: 40 with 3 of 9 samples covered
            // becomes 111.
            auto mix = [t](std::uint8_t a) {
                return static_cast<std::uint8_t>(static_cast<float>(a) + (255.0f - a) * t);
            };
            // A one-pixel darker rim makes the tiles read as buttons.
            const bool rim = x == 0 || y == 0 || x == kPixels - 1 || y == kPixels - 1;
            const Rgba8 base = rim ? Rgba8{static_cast<std::uint8_t>(tile.r / 2),
                                           static_cast<std::uint8_t>(tile.g / 2),
                                           static_cast<std::uint8_t>(tile.b / 2), 255}
                                   : tile;
            image.at(x, y) = {mix(base.r), mix(base.g), mix(base.b), 255};
        }
    }
    return image;
}

std::shared_ptr<const Texture> PieceIcons::find(std::string_view path) {
    // The transparent comparator lets a string_view be looked up without building a string.
    static std::map<std::string, std::shared_ptr<const Texture>, std::less<>> made;
    if (auto it = made.find(path); it != made.end()) return it->second;
    for (const pieces::PieceRow& row : pieces::kPieceTable) {
        // Skipping rows without an icon first keeps an empty path from matching one of them.
        if (row.icon.empty() || row.icon != path) continue;
        // Clamping stops the linear filter from mixing one edge of the tile with the opposite
        // edge.
        auto texture = TextureBuilder::makeTexture(draw(row.resource), TextureFilter::Linear,
                                                   TextureWrap::Clamp);
        // Unknown paths are not remembered, so asking for one walks the table again.
        made.emplace(std::string(path), texture);
        return texture;
    }
    return nullptr;
}

}  // namespace lr
