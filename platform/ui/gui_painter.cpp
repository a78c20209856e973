#include "platform/ui/gui_painter.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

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

}  // namespace

GuiPainter::GuiPainter(InterfaceSystem& system)
    : system_(system), list_(ImGui::GetWindowDrawList()) {}

void GuiPainter::panel(const GuiRect& r, const GuiStyleState& state) {
    if (state.background) {
        image(r, *state.background, 1.0f);
    } else if (state.fill.a > 0) {
        list_->AddRectFilled(ImVec2(r.x, r.y), ImVec2(r.x + r.width, r.y + r.height),
                             colorOf(state.fill));
    }
}

void GuiPainter::text(const GuiRect& r, std::string_view text, const GuiStyle& style,
                      const GuiStyleState& state) {
    if (text.empty()) return;
    const float size = static_cast<float>(style.pixelSize());
    ImFont* font = system_.fonts().pick(size);
    if (!font) return;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const float wrap = style.wordWrap ? r.width : 0.0f;
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, wrap, begin, end);
    const int anchor = static_cast<int>(style.alignment);
    const float column = static_cast<float>(anchor % 3);  // left, centre, right
    const float row = static_cast<float>(anchor / 3);     // upper, middle, lower
    const ImVec2 at(r.x + (r.width - extent.x) * 0.5f * column,
                    r.y + (r.height - extent.y) * 0.5f * row);
    list_->AddText(font, size, at, colorOf(state.textColor), begin, end, wrap);
}

void GuiPainter::image(const GuiRect& r, const Texture& texture, float alpha) {
    list_->AddImage(system_.textureName(texture), ImVec2(r.x, r.y),
                    ImVec2(r.x + r.width, r.y + r.height), kTopLeftUv, kBottomRightUv,
                    colorOf(glm::vec4(1.0f), std::clamp(alpha, 0.0f, 1.0f)));
}

void GuiPainter::imageFitted(const GuiRect& r, const Texture& texture) {
    float w = r.width, h = r.height;
    if (texture.width() > 0 && texture.height() > 0) {
        const float scale = std::min(r.width / static_cast<float>(texture.width()),
                                     r.height / static_cast<float>(texture.height()));
        w = static_cast<float>(texture.width()) * scale;
        h = static_cast<float>(texture.height()) * scale;
    }
    image({r.centerX() - w * 0.5f, r.centerY() - h * 0.5f, w, h}, texture, 1.0f);
}

}  // namespace lr
