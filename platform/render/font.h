#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "platform/render/texture.h"

namespace lr {

class Log;

enum class FontStyle { Regular, Bold };

/// A TrueType font baked into one atlas texture at a fixed pixel height: printable ASCII and
/// Latin-1 (enough for player names and the game's texts); other characters show as '?'.
class Font {
public:
    static constexpr float kBakedPixelHeight = 48;

    /// Bakes the font at `path`; an unreadable or broken file is a log line and gives null.
    static std::shared_ptr<const Font> load(const std::filesystem::path& path, Log& log);
    /// DejaVu Sans (or Sans Bold), baked once and shared while anyone holds it.
    static std::shared_ptr<const Font> shared(FontStyle style, Log& log);

    /// White glyphs whose alpha is the coverage.
    const std::shared_ptr<const Texture>& atlas() const { return atlas_; }
    /// Baseline to baseline, in baked pixels.
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  ///< negative: below the baseline

    /// One glyph placed with the pen at (penX, baseline 0), in baked pixels with y up.
    struct Glyph {
        glm::vec2 min{0.0f}, max{0.0f};      ///< quad corners
        glm::vec2 uvMin{0.0f}, uvMax{0.0f};  ///< atlas coordinates, (0, 0) bottom-left
        float advance = 0;
    };
    /// False (and nothing to draw) for a character without ink, such as a space; `advance`
    /// is set either way.
    bool glyph(char32_t codepoint, float penX, Glyph& out) const;

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

private:
    struct Baked;
    Font();

    std::unique_ptr<Baked> baked_;
    std::shared_ptr<const Texture> atlas_;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

}  // namespace lr
