/*
 * Turns widget parts into commands on the current ImGui window's draw list. A painter takes that
 * list and the pass's visibility once, when built, so it belongs to the pass it was made in. Every
 * drawing method returns at once in an unseen pass. Textured panels and fitted pictures both end
 * in image(), which turns the texture upright; text() breaks and places its own lines.
 */
#include "platform/ui/gui_painter.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/render/texture.h"
#include "platform/ui/interface_system.h"

namespace lr {
namespace {

ImU32 colorOf(const glm::vec4& c, float alpha = 1.0f) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a * alpha));
}

// Textures are uploaded bottom row first (the meshes' convention), so the picture's top is
// at v = 1.
const ImVec2 kTopLeftUv(0, 1);
const ImVec2 kBottomRightUv(1, 0);

const glm::vec4 kFocusRing{1.0f, 0.95f, 0.25f, 1};
const glm::vec4 kFocusShadow{0.05f, 0.05f, 0.1f, 0.9f};

}  // namespace

GuiPainter::GuiPainter(InterfaceSystem& system)
    : system_(system), list_(ImGui::GetWindowDrawList()), painting_(system.paintsThisPass()) {}

void GuiPainter::panel(const GuiRect& r, const GuiStyleState& state) {
    if (!painting_) return;
    // A background replaces the fill altogether, even where the texture is transparent.
    if (state.background) {
        image(r, *state.background, 1.0f);
    } else if (state.fill.a > 0) {
        list_->AddRectFilled(ImVec2(r.x, r.y), ImVec2(r.x + r.width, r.y + r.height),
                             colorOf(state.fill));
    }
}

void GuiPainter::text(const GuiRect& r, std::string_view text, const GuiStyle& style,
                      const GuiStyleState& state) {
    if (!painting_ || text.empty()) return;
    const float size = static_cast<float>(style.pixelSize());
    ImFont* font = system_.fonts().pick(size);
    if (!font) return;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const float wrap = style.wordWrap ? r.width : 0.0f;
    // Measured with the loop's wrap width (0: no wrapping), so wrapped lines count towards the
    // height.
    const float height = font->CalcTextSizeA(size, FLT_MAX, wrap, begin, end).y;
    const int anchor = static_cast<int>(style.alignment);
    // Anchors run in rows of three: 5 gives 5 % 3 = 2, column 1.0, and 5 / 3 = 1, row 0.5.
    const float column = static_cast<float>(anchor % 3) * 0.5f;  // left, centre, right
    const float row = static_cast<float>(anchor / 3) * 0.5f;     // upper, middle, lower
    // Text taller than the box starts above it: 48 px centred in 20 px begins 14 px higher.
    float y = r.y + (r.height - height) * row;
    const ImU32 color = colorOf(state.textColor);
    // Line by line, so every line of a centred text is centred, not the block as a whole.
    for (const char* line = begin; line < end; y += size) {
        const char* lineEnd = std::find(line, end, '\n');
        if (wrap > 0) {
            // The scale is relative to the font's baked size: 16 px text from a 32 px font passes
            // 0.5.
            lineEnd = std::min(
                lineEnd, font->CalcWordWrapPositionA(size / font->FontSize, line, lineEnd, wrap));
        }
        // Any line but an empty one must take a character, or the loop would never advance. An
        // empty one draws nothing and is passed by the newline step below.
        if (lineEnd == line && *line != '\n') {
            // A box narrower than one character still shows one a line, whole.
            do ++lineEnd;
            while (lineEnd < end && (static_cast<unsigned char>(*lineEnd) & 0xC0) == 0x80);
        }
        const float width = font->CalcTextSizeA(size, FLT_MAX, 0.0f, line, lineEnd).x;
        list_->AddText(font, size, ImVec2(r.x + (r.width - width) * column, y), color, line,
                       lineEnd);
        line = lineEnd;
        if (line < end && *line == '\n') {
            ++line;
        } else {
            while (line < end && *line == ' ') ++line;  // a wrapped line starts at its word
        }
    }
}

void GuiPainter::image(const GuiRect& r, const Texture& texture, float alpha) {
    if (!painting_) return;
    // std::clamp lets NaN through, so a non-finite alpha is drawn opaque instead.
    list_->AddImage(
        system_.textureName(texture), ImVec2(r.x, r.y), ImVec2(r.x + r.width, r.y + r.height),
        kTopLeftUv, kBottomRightUv,
        colorOf(glm::vec4(1.0f), std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 1.0f));
}

void GuiPainter::imageFitted(const GuiRect& r, const Texture& texture) {
    if (!painting_) return;
    float w = r.width, h = r.height;
    if (texture.width() > 0 && texture.height() > 0) {
        // The tighter side decides: a 200x100 texture in a 100x100 box gets min(0.5, 1) = 0.5, so
        // 100x50. A texture without size skips this division and fills the box.
        const float scale = std::min(r.width / static_cast<float>(texture.width()),
                                     r.height / static_cast<float>(texture.height()));
        w = static_cast<float>(texture.width()) * scale;
        h = static_cast<float>(texture.height()) * scale;
    }
    image({r.centerX() - w * 0.5f, r.centerY() - h * 0.5f, w, h}, texture, 1.0f);
}

void GuiPainter::focusRing(const GuiRect& r) {
    if (!painting_) return;
    // A light ring round a dark one reads on any colour a button or the scene behind has.
    const float thick = std::clamp(std::min(r.width, r.height) * 0.06f, 3.0f, 8.0f);
    // Strokes are centred on their path, so offsets of one and two thicknesses put the bands side
    // by side. A 200x40 button gives 2.4, raised to 3: light from about 1.5 to 4.5 px out, dark
    // from there to 7.5.
    const ImVec2 a(r.x - thick, r.y - thick);
    const ImVec2 b(r.x + r.width + thick, r.y + r.height + thick);
    list_->AddRect(ImVec2(a.x - thick, a.y - thick), ImVec2(b.x + thick, b.y + thick),
                   colorOf(kFocusShadow), 0, 0, thick);
    list_->AddRect(a, b, colorOf(kFocusRing), 0, 0, thick);
}

}  // namespace lr
