/*
 * Builds small images with TextureBuilder and judges them by single pixels, so a failure names a
 * place rather than a whole picture. Icons are sampled at points of a -1..1 box that alphaAt()
 * turns into pixels, patterns are read at cell edges, noise is compared with itself under two
 * seeds, and a letter is judged by the centre of its ink. Everything happens on Image objects in
 * memory; the tests open no window.
 */
#include "platform/render/texture_builder.h"

#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "platform/core/log.h"
#include "platform/render/font.h"

namespace lr {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};

// Probes in the icon's -1..1 box with y up, so an upside-down shape fails.
struct Probe {
    IconShape shape;
    glm::vec2 at;
    bool inked;
};

// Maps the box onto pixels 0..size-1, flipping y because row 0 is the top. In a 64-pixel icon {0,
// 0} gives 31.5, cut to pixel (31, 31), and {0.95, 0.95} gives (61, 1). The point must lie inside
// the box, or the index falls outside the image.
std::uint8_t alphaAt(const Image& image, glm::vec2 p) {
    const int size = image.width();
    const int x = static_cast<int>((p.x + 1) * 0.5f * static_cast<float>(size - 1));
    const int y = static_cast<int>((1 - p.y) * 0.5f * static_cast<float>(size - 1));
    return image.at(x, y).a;
}

TEST(TextureBuilder, IconsAreInkedWhereTheirShapeIsAndClearElsewhere) {
    const Probe probes[] = {
        {IconShape::Disc, {0, 0}, true},
        {IconShape::Disc, {0.95f, 0.95f}, false},
        {IconShape::Ring, {0, 0}, false},
        {IconShape::Ring, {0.7f, 0}, true},
        {IconShape::Star, {0, 0.8f}, true},
        {IconShape::Star, {0, -0.8f}, false},
        {IconShape::Star, {0.3f, 0.65f}, false},
        {IconShape::ArrowUp, {0, 0.8f}, true},
        {IconShape::ArrowUp, {0.6f, 0.2f}, true},
        {IconShape::ArrowUp, {0.6f, -0.5f}, false},
        {IconShape::Heart, {0.4f, 0.4f}, true},
        {IconShape::Heart, {0, -0.9f}, false},
        {IconShape::Heart, {0, -0.5f}, true},
        {IconShape::Bolt, {0.95f, -0.95f}, false},
        // A magnet is a U, legs up; a key a bow, a shaft and teeth; a shield a crest with
        // square shoulders (where a heart has none); double coins two discs, one behind.
        {IconShape::Horseshoe, {0.55f, 0.7f}, true},
        {IconShape::Horseshoe, {0, 0.5f}, false},
        {IconShape::Horseshoe, {0, -0.5f}, true},
        {IconShape::Key, {-0.5f, 0.3f}, true},
        {IconShape::Key, {-0.5f, 0}, false},
        {IconShape::Key, {0.3f, 0}, true},
        {IconShape::Key, {0.3f, 0.5f}, false},
        {IconShape::Shield, {-0.7f, 0.8f}, true},
        {IconShape::Shield, {0, -0.8f}, true},
        {IconShape::Shield, {0.7f, -0.5f}, false},
        {IconShape::TwoDiscs, {0.28f, -0.2f}, true},
        {IconShape::TwoDiscs, {-0.6f, 0.5f}, true},
        {IconShape::TwoDiscs, {0.9f, 0.9f}, false},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << "shape " << static_cast<int>(p.shape) << " at " << p.at.x
                                        << ", " << p.at.y);
        const Image icon = TextureBuilder::icon(p.shape, 64, kRed);
        // Alpha from 50 to 200 fails both ways, so a probe has to sit clear of a shape's soft
        // edge.
        if (p.inked) {
            EXPECT_GT(alphaAt(icon, p.at), 200);
        } else {
            EXPECT_LT(alphaAt(icon, p.at), 50);
        }
        EXPECT_EQ(icon.at(0, 0).a, 0);
    }
}

TEST(TextureBuilder, PatternsPutTheirColoursWhereTheySay) {
    const Image checker = TextureBuilder::checker(64, 4, kRed, kBlue);
    EXPECT_EQ(checker.at(0, 0), kRed);
    // Four cells across 64 pixels are 16 wide: x = 16 is the first pixel of the second cell, and
    // (16, 16) is one step both ways, back to the first colour.
    EXPECT_EQ(checker.at(16, 0), kBlue);
    EXPECT_EQ(checker.at(16, 16), kRed);
    const Image rows = TextureBuilder::stripes(60, 3, kRed, kBlue, false);
    // Three stripes in 60 pixels are 20 rows high, so row 0 is in the first and row 25 in the
    // second. The far end of row 0 being red shows that false means horizontal stripes.
    EXPECT_EQ(rows.at(59, 0), kRed);
    EXPECT_EQ(rows.at(0, 25), kBlue);
    const Image gradient = TextureBuilder::verticalGradient(4, 11, kRed, kBlue);
    EXPECT_EQ(gradient.at(0, 0), kRed);
    EXPECT_EQ(gradient.at(3, 10), kBlue);
    // Row 5 of 0..10 is halfway: 127.5 has to round up, as cutting it off would give 127.
    EXPECT_EQ(gradient.at(2, 5).r, 128);
    // Out-of-range sizes are clamped, never a crash or a giant allocation.
    EXPECT_EQ(TextureBuilder::checker(-5, 0, kRed, kBlue).width(), 1);
    EXPECT_EQ(TextureBuilder::noise(100000, 1, kRed, 10).width(), 4096);
}

TEST(TextureBuilder, NoiseRepeatsForItsSeedAndStaysNearTheBase) {
    const Rgba8 grey{128, 128, 128, 255};
    const Image a = TextureBuilder::noise(32, 5, grey, 20);
    // Whole pixel arrays are compared: the same seed must repeat exactly, the next one must
    // differ.
    EXPECT_EQ(a.pixels(), TextureBuilder::noise(32, 5, grey, 20).pixels());
    EXPECT_NE(a.pixels(), TextureBuilder::noise(32, 6, grey, 20).pixels());
    for (const Rgba8& p : a.pixels()) {
        // An assert, so one stray pixel ends the test instead of reporting up to 1024 of them.
        ASSERT_NEAR(p.r, 128, 20);
        ASSERT_EQ(p.a, 255);
    }
}

TEST(TextureBuilder, LetterIsDrawnCentredFromTheFontAndBlankWithoutOne) {
    Log log;
    const auto font = Font::shared(FontStyle::Bold, log);
    // Without a font the letter would come out blank and the ink count would fail for a misleading
    // reason.
    ASSERT_NE(font, nullptr) << "fonts-dejavu-core is missing";
    const Image letter = TextureBuilder::letter(U'H', font.get(), 64, kRed);
    long inked = 0;
    double sumX = 0, sumY = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (letter.at(x, y).a > 128) {
                ++inked;
                sumX += x;
                sumY += y;
            }
        }
    }
    // Also keeps the divisions below from dividing by zero.
    ASSERT_GT(inked, 200);
    // H is symmetric both ways: its ink centres on the image.
    EXPECT_NEAR(sumX / static_cast<double>(inked), 31.5, 2);
    // Pixels run 0..63, so the middle is 31.5; two pixels of slack allow for rounding.
    EXPECT_NEAR(sumY / static_cast<double>(inked), 31.5, 2);
    const Image blank = TextureBuilder::letter(U'H', nullptr, 16, kRed);
    for (const Rgba8& p : blank.pixels()) ASSERT_EQ(p.a, 0);
}

}  // namespace
}  // namespace lr
