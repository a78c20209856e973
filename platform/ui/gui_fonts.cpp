#include "platform/ui/gui_fonts.h"

#include <imgui.h>
#include <stb_truetype.h>

#include <fstream>
#include <iterator>

namespace lr {
namespace {

// ImGui asserts on a file that is not a font; ask stb_truetype first, which only says no.
bool isFont(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < 1024) return false;
    const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    stbtt_fontinfo info;
    return offset >= 0 && stbtt_InitFont(&info, bytes.data(), offset) != 0;
}

}  // namespace

GuiFonts::GuiFonts() : atlas_(std::make_unique<ImFontAtlas>()) {}
GuiFonts::GuiFonts(GuiFonts&&) noexcept = default;
GuiFonts& GuiFonts::operator=(GuiFonts&&) noexcept = default;
GuiFonts::~GuiFonts() {
    // A context that shared the atlas and went mid-frame leaves it locked; ImGui unlocks only
    // the atlases its contexts own.
    if (atlas_) atlas_->Locked = false;
}

GuiFonts GuiFonts::bake(const std::filesystem::path& file) {
    GuiFonts baked;
    ImFontAtlas& atlas = *baked.atlas_;
    std::ifstream in(file, std::ios::binary);
    baked.bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!isFont(baked.bytes_)) {
        baked.warning_ = "Interface: cannot read the font " + file.string() +
                         "; using ImGui's built-in font (install fonts-dejavu-core)";
        baked.bytes_.clear();
        baked.fonts_.push_back({13, atlas.AddFontDefault()});
    } else {
        for (const int size : kBakedSizes) {
            ImFontConfig cfg;
            cfg.FontDataOwnedByAtlas = false;
            // Horizontal oversampling sharpens small text only; at large sizes it would
            // triple the atlas for nothing.
            cfg.OversampleH = size < 32 ? 2 : 1;
            cfg.OversampleV = 1;
            cfg.PixelSnapH = true;
            ImFont* f = atlas.AddFontFromMemoryTTF(
                baked.bytes_.data(), static_cast<int>(baked.bytes_.size()),
                static_cast<float>(size), &cfg, atlas.GetGlyphRangesDefault());
            if (f) baked.fonts_.push_back({size, f});
        }
    }
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    atlas.GetTexDataAsAlpha8(&pixels, &w, &h);  // builds it: NewFrame wants a built atlas
    return baked;
}

void GuiFonts::prepareTexture() {
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    atlas_->GetTexDataAsRGBA32(&pixels, &w, &h);
}

ImFont* GuiFonts::pick(float pixels) const {
    if (fonts_.empty()) return nullptr;
    for (const Baked& b : fonts_) {
        if (static_cast<float>(b.size) >= pixels) return b.font;
    }
    return fonts_.back().font;
}

}  // namespace lr
