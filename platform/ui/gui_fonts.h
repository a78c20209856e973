#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace lr {

/// DejaVu Sans baked into the interface's font atlas at a few sizes; text of any other size is
/// drawn by scaling the nearest baked size down (or the largest up), which keeps the atlas small
/// and the glyphs sharp where it matters. Owns its atlas, which an ImGui context shares.
class GuiFonts {
public:
    /// 128 covers the largest texts of a 1920-wide screen (width / 15) unscaled. The steps
    /// are chosen by bake time as well: bench_ui measured 20 ms for these and 70 ms with 96
    /// in place of 128, ImGui's atlas packing being what it is.
    static constexpr int kBakedSizes[] = {16, 32, 64, 128};
    static constexpr const char* kDefaultFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    /// Loads the font file and builds the atlas on the CPU. A missing or unreadable file
    /// leaves warning() set and the atlas falls back to ImGui's built-in font (at one size,
    /// scaled). It reads no ImGui context, so it may run on a worker while no other thread
    /// makes or uses one.
    static GuiFonts bake(const std::filesystem::path& file);
    GuiFonts(GuiFonts&&) noexcept;
    GuiFonts& operator=(GuiFonts&&) noexcept;
    ~GuiFonts();

    /// Also makes the atlas's RGBA picture, the one a GL backend uploads, so a worker can
    /// spare the first drawn frame that conversion. Same thread rules as bake().
    void prepareTexture();

    /// The font to draw text `pixels` tall with.
    ImFont* pick(float pixels) const;
    bool usingDejaVu() const { return !bytes_.empty(); }
    /// Why the font file was not used; empty when it was.
    const std::string& warning() const { return warning_; }
    /// Valid while this lives; an ImGui context made with it must go first.
    ImFontAtlas& atlas() { return *atlas_; }

private:
    GuiFonts();

    struct Baked {
        int size;
        ImFont* font;
    };
    std::vector<unsigned char> bytes_;  ///< the atlas reads glyphs from here; it must outlive it
    std::unique_ptr<ImFontAtlas> atlas_;
    std::vector<Baked> fonts_;
    std::string warning_;
};

}  // namespace lr
