#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace lr {

class Log;

/// One RGBA pixel, 8 bits a channel, straight (not premultiplied) alpha.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

/// A CPU-side RGBA image. Rows run from the top-left corner down, which is what PNG files and
/// texture builders expect; GL readback (bottom row first) is flipped on the way in.
class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba8 fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }

    /// (x, y) in pixels from the top-left; unchecked.
    Rgba8& at(int x, int y) { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    const Rgba8& at(int x, int y) const {
        return pixels_[static_cast<std::size_t>(y * width_ + x)];
    }
    const std::vector<Rgba8>& pixels() const { return pixels_; }
    std::vector<Rgba8>& pixels() { return pixels_; }
    const std::uint8_t* data() const {
        return reinterpret_cast<const std::uint8_t*>(pixels_.data());
    }
    std::uint8_t* data() { return reinterpret_cast<std::uint8_t*>(pixels_.data()); }

    /// Resizes and clears to `fill`; keeps the allocation when it is big enough.
    void reset(int width, int height, Rgba8 fill = {});
    void flipVertically();

    /// Writes a PNG. A failure (bad folder, empty image) is a log line and returns false.
    bool writePng(const std::filesystem::path& path, Log& log) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba8> pixels_;
};

}  // namespace lr
