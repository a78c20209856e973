/*
 * Bakes a TrueType file into a single atlas texture and places single glyphs from it. load() packs
 * both character ranges, turns the coverage into a white texture with alpha and scales the line
 * metrics to the baked height; glyph() later looks up the packed boxes. shared() puts a small
 * cache in front of load().
 */
#include "platform/render/font.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/log.h"

namespace lr {

namespace {
constexpr int kAtlasWidth = 1024;
constexpr int kAtlasHeight = 512;
struct Range {
    int first;
    int count;
};
// The position of a range here is also its index in Baked::chars.
constexpr Range kRanges[] = {{32, 95}, {160, 96}};  // printable ASCII, Latin-1
}  // namespace

struct Font::Baked {
    std::vector<stbtt_packedchar> chars[2];
};

Font::Font() : baked_(std::make_unique<Baked>()) {}
Font::~Font() = default;

std::shared_ptr<const Font> Font::load(const std::filesystem::path& path, Log& log) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
    // stb keeps a pointer to the file's bytes rather than a copy, so ttf must outlive the last use
    // of info.
    stbtt_fontinfo info;
    if (ttf.empty() ||
        stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0)) == 0) {
        log.write("Font: cannot read " + path.string() +
                  "; install fonts-dejavu-core or pass a TrueType file");
        return nullptr;
    }
    std::vector<unsigned char> coverage(static_cast<std::size_t>(kAtlasWidth * kAtlasHeight));
    stbtt_pack_context pack;
    // Stride 0 means tightly packed rows; the one pixel of padding keeps linear filtering from
    // picking up a neighbouring glyph.
    if (!stbtt_PackBegin(&pack, coverage.data(), kAtlasWidth, kAtlasHeight, 0, 1, nullptr)) {
        log.write("Font: no memory to bake " + path.string());
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());  // private constructor: make_shared cannot reach it
    bool packed = true;
    for (int r = 0; r < 2; ++r) {
        font->baked_->chars[r].resize(static_cast<std::size_t>(kRanges[r].count));
        // The call stands before && so that the second range is still packed when the first did
        // not fit. An incomplete atlas is logged, but the font is returned all the same.
        packed = stbtt_PackFontRange(&pack, ttf.data(), 0, kBakedPixelHeight, kRanges[r].first,
                                     kRanges[r].count, font->baked_->chars[r].data()) != 0 &&
                 packed;
    }
    stbtt_PackEnd(&pack);
    if (!packed) log.write("Font: atlas too small for every glyph of " + path.string());

    Image image(kAtlasWidth, kAtlasHeight);
    for (int y = 0; y < kAtlasHeight; ++y) {
        for (int x = 0; x < kAtlasWidth; ++x) {
            image.at(x, y) = {255, 255, 255,
                              coverage[static_cast<std::size_t>(y * kAtlasWidth + x)]};
        }
    }
    font->atlas_ =
        std::make_shared<Texture>(std::move(image), TextureFilter::Linear, TextureWrap::Clamp);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // Scales font units so that ascent minus descent comes to kBakedPixelHeight; any line gap is
    // added on top of that in lineHeight().
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakedPixelHeight);
    font->ascent_ = static_cast<float>(ascent) * scale;
    font->descent_ = static_cast<float>(descent) * scale;
    font->lineGap_ = static_cast<float>(gap) * scale;
    return font;
}

std::shared_ptr<const Font> Font::shared(FontStyle style, Log& log) {
    // Weak pointers let a font go with its last holder; the next request bakes it again. A failed
    // load leaves the slot empty, so the next call tries the file again.
    static std::weak_ptr<const Font> slots[2];
    std::weak_ptr<const Font>& slot = slots[style == FontStyle::Bold ? 1 : 0];
    if (auto existing = slot.lock()) return existing;
    const char* path = style == FontStyle::Bold
                           ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                           : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    auto font = load(path, log);
    slot = font;
    return font;
}

// 'A' (65) is index 33 of the first range and 'é' (233) index 73 of the second; the euro sign
// (8364) is in neither and becomes '?', index 31.
bool Font::glyph(char32_t codepoint, float penX, Glyph& out) const {
    int range = -1, index = 0;
    for (int r = 0; r < 2 && range < 0; ++r) {
        const auto c = static_cast<int>(codepoint);
        if (c >= kRanges[r].first && c < kRanges[r].first + kRanges[r].count) {
            range = r;
            index = c - kRanges[r].first;
        }
    }
    if (range < 0) {
        range = 0;
        index = '?' - kRanges[0].first;
    }
    stbtt_aligned_quad q;
    float x = penX, y = 0;
    stbtt_GetPackedQuad(baked_->chars[range].data(), kAtlasWidth, kAtlasHeight, index, &x, &y, &q,
                        0);
    // stb has moved x on by the glyph's advance, so the difference is independent of where the pen
    // stood.
    out.advance = x - penX;
    // stb measures y downwards and atlas rows from the top; flip both.
    out.min = {q.x0, -q.y1};
    // Flipping swaps the roles of the edges: a box from y0 = -35 to y1 = 0 becomes min.y = 0 and
    // max.y = 35.
    out.max = {q.x1, -q.y0};
    out.uvMin = {q.s0, 1 - q.t1};
    out.uvMax = {q.s1, 1 - q.t0};
    return q.x1 > q.x0 && q.y1 > q.y0;
}

}  // namespace lr
