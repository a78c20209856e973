#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lr {

/// One camera picture: `width` x `height` pixels of 8-bit red, green and blue, rows from the
/// top, each pixel three bytes.
struct VideoFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    /// The red byte of the pixel at column `x`, row `y` (from the top); green and blue follow.
    const std::uint8_t* at(int x, int y) const {
        return rgb.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                             static_cast<std::size_t>(x)) *
                                3;
    }
    /// Whether the buffer holds exactly width x height pixels.
    bool valid() const {
        return width > 0 && height > 0 &&
               rgb.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    }
};

}  // namespace lr
