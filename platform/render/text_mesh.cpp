/*
 * Turns a string into quads that sample a font's atlas. The setters store a value and mark the
 * mesh dirty; localBounds() and drawMesh() are const but call rebuild() first when it is, which is
 * why the built state is mutable. rebuild() gets the font, decodes the text into one quad per
 * glyph the font can draw, aligns the lines, then moves the block onto its anchor and scales it to
 * metres.
 */
#include "platform/render/text_mesh.h"

#include <algorithm>
#include <vector>

#include "platform/core/log.h"

namespace lr {

namespace {

/// Decodes one UTF-8 character at `i` and moves past it; malformed bytes read as '?'.
char32_t nextCodepoint(const std::string& s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
        ++i;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        ++i;
        return U'?';
    }
    // A sequence cut off by the end of the string uses up the rest of it as a single '?', so no
    // byte past the end is read.
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
        i = s.size();
        return U'?';
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char cc = byte(i + static_cast<std::size_t>(k));
        if ((cc & 0xC0) != 0x80) {
            // Stops at the bad byte, not after it, so that byte is decoded afresh: E2 41 42 gives
            // '?', then 'A' and 'B'.
            i += static_cast<std::size_t>(k);
            return U'?';
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

}  // namespace

TextMesh::TextMesh() : mesh_(std::make_shared<Mesh>()) {
    Material& m = material();
    m.name = "Text";
    m.blend = BlendMode::AlphaBlend;
    m.lit = false;
    m.doubleSided = true;
    m.colour = {1, 1, 1, 1};
}

void TextMesh::setText(std::string utf8) {
    if (utf8 == text_) return;
    text_ = std::move(utf8);
    dirty_ = true;
}

void TextMesh::setFontStyle(FontStyle style) {
    if (style == style_) return;
    style_ = style;
    // The failure flag goes with the old font, or rebuild() would never try to load the new style.
    font_.reset();
    fontFailed_ = false;
    dirty_ = true;
}

void TextMesh::setCharacterSize(float metres) {
    characterSize_ = std::max(metres, 0.0f);
    dirty_ = true;
}

void TextMesh::setAnchor(TextAnchor anchor) {
    anchor_ = anchor;
    dirty_ = true;
}

void TextMesh::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    dirty_ = true;
}

void TextMesh::localBounds(glm::vec3& min, glm::vec3& max) const {
    if (dirty_) rebuild();
    min = boundsMin_;
    max = boundsMax_;
}

const Mesh* TextMesh::drawMesh() const {
    if (dirty_) rebuild();
    // Null when there are no triangles, as with empty text or a font that failed to load.
    return mesh_->indices().empty() ? nullptr : mesh_.get();
}

void TextMesh::rebuild() const {
    dirty_ = false;
    // A failed load is remembered, so it is not tried again at every rebuild, only after a change
    // of style.
    if (!font_ && !fontFailed_) {
        font_ = Font::shared(style_, log());
        fontFailed_ = !font_;
    }
    if (!font_) {
        mesh_->set({}, {});
        boundsMin_ = boundsMax_ = glm::vec3(0.0f);
        return;
    }
    if (material_) material_->mainTexture = font_->atlas();

    // Lay out in baked pixels, y up, first baseline at 0; then scale and anchor.
    struct Line {
        std::size_t firstVertex;
        float width;
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // One line exists from the start, so lines.back() is valid even for empty text.
    std::vector<Line> lines{{0, 0}};
    const float lineHeight = font_->lineHeight();
    float penX = 0, baseline = 0;
    for (std::size_t i = 0; i < text_.size();) {
        const char32_t cp = nextCodepoint(text_, i);
        if (cp == U'\n') {
            lines.back().width = penX;
            lines.push_back({vertices.size(), 0});
            penX = 0;
            baseline -= lineHeight;
            continue;
        }
        Font::Glyph g;
        if (font_->glyph(cp, penX, g)) {
            const auto base = static_cast<std::uint32_t>(vertices.size());
            const glm::vec3 n(0, 0, -1);
            vertices.push_back({{g.min.x, g.min.y + baseline, 0}, n, g.uvMin});
            vertices.push_back({{g.max.x, g.min.y + baseline, 0}, n, {g.uvMax.x, g.uvMin.y}});
            vertices.push_back({{g.max.x, g.max.y + baseline, 0}, n, g.uvMax});
            vertices.push_back({{g.min.x, g.max.y + baseline, 0}, n, {g.uvMin.x, g.uvMax.y}});
            // Wound to face -z, towards a camera looking along +z.
            indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        }
        // Moves the pen whether or not a quad was added, so a character with nothing to draw can
        // still take up width.
        penX += g.advance;
    }
    lines.back().width = penX;

    float blockWidth = 0;
    for (const Line& l : lines) blockWidth = std::max(blockWidth, l.width);
    const float top = font_->ascent();
    // descent() is added, so it counts as a negative offset. With three lines the last baseline is
    // at -2 * lineHeight.
    const float bottom = baseline + font_->descent();

    // Alignment shifts each line inside the block.
    for (std::size_t li = 0; li < lines.size(); ++li) {
        // In a block 100 wide, a line of 60 has a slack of 40: it moves by 20 when centred and by
        // 40 when right-aligned.
        const float slack = blockWidth - lines[li].width;
        const float shift = alignment_ == TextAlignment::Left     ? 0
                            : alignment_ == TextAlignment::Center ? slack * 0.5f
                                                                  : slack;
        const std::size_t end = li + 1 < lines.size() ? lines[li + 1].firstVertex : vertices.size();
        for (std::size_t v = lines[li].firstVertex; v < end; ++v) vertices[v].position.x += shift;
    }

    // Relies on the order of TextAnchor, three columns to a row: LowerCenter is 7, so column 1,
    // row 2.
    const int column = static_cast<int>(anchor_) % 3;
    const int row = static_cast<int>(anchor_) / 3;
    const float originX = column == 0 ? 0 : column == 1 ? blockWidth * 0.5f : blockWidth;
    const float originY = row == 0 ? top : row == 1 ? (top + bottom) * 0.5f : bottom;
    // Metres per baked pixel: a size of 0.5 with a line height of 40 gives 0.0125.
    const float scale = characterSize_ / lineHeight;
    for (Vertex& v : vertices) {
        v.position.x = (v.position.x - originX) * scale;
        v.position.y = (v.position.y - originY) * scale;
    }
    // The box comes from the block's width, ascent and descent, not from the quads, so its height
    // does not depend on which letters are used.
    boundsMin_ = {-originX * scale, (bottom - originY) * scale, 0};
    boundsMax_ = {(blockWidth - originX) * scale, (top - originY) * scale, 0};
    mesh_->set(std::move(vertices), std::move(indices));
}

}  // namespace lr
