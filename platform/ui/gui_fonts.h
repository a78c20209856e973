#pragma once

#include <filesystem>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace lr {

class Log;

/// DejaVu Sans baked into the interface's font atlas at a few sizes; text of any other size is
/// drawn by scaling the nearest baked size down (or the largest up), which keeps the atlas small
/// and the glyphs sharp where it matters.
class GuiFonts {
public:
    /// 128 covers the largest texts of a 1920-wide screen (width / 15) unscaled. The steps
    /// are chosen by bake time as well: bench_ui measured 20 ms for these and 70 ms with 96
    /// in place of 128, ImGui's atlas packing being what it is.
    static constexpr int kBakedSizes[] = {16, 32, 64, 128};
    static constexpr const char* kDefaultFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    /// Loads the font file and builds the atlas on the CPU. A missing or unreadable file is
    /// logged and the atlas falls back to ImGui's built-in font (at one size, scaled).
    void bake(ImFontAtlas& atlas, const std::filesystem::path& file, Log& log);
    /// The font to draw text `pixels` tall with.
    ImFont* pick(float pixels) const;
    bool usingDejaVu() const { return !bytes_.empty(); }

private:
    struct Baked {
        int size;
        ImFont* font;
    };
    std::vector<unsigned char> bytes_;  ///< the atlas reads glyphs from here; it must outlive it
    std::vector<Baked> fonts_;
};

}  // namespace lr
