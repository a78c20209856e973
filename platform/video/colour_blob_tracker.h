#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/video/video_frame.h"

namespace lr {

/// The colours that count: a pixel is in the window when each of its channels lies within
/// its range, bounds included.
struct ColourWindow {
    std::uint8_t redMin = 100, redMax = 255;
    std::uint8_t greenMin = 0, greenMax = 70;
    std::uint8_t blueMin = 0, blueMax = 70;

    bool contains(const std::uint8_t* rgb) const {
        return rgb[0] >= redMin && rgb[0] <= redMax && rgb[1] >= greenMin && rgb[1] <= greenMax &&
               rgb[2] >= blueMin && rgb[2] <= blueMax;
    }
};

/// A patch of touching pixels in the window: its bounding box in pixels (columns left to
/// right, rows top to bottom, all inclusive) and how many pixels it holds.
struct Blob {
    int left = 0, right = 0, top = 0, bottom = 0;
    int count = 0;
};

/// Finds the largest blob of a picture: pixels in the colour window joined to their left,
/// right, upper and lower neighbours (not diagonally). Its buffers are kept from picture to
/// picture, so tracking a stream of one size allocates nothing after the first.
class ColourBlobTracker {
public:
    explicit ColourBlobTracker(ColourWindow window = {}) : window_(window) {}

    void setWindow(const ColourWindow& window) { window_ = window; }
    const ColourWindow& window() const { return window_; }

    /// The blob with the most pixels (the first found, reading rows from the top, among equals),
    /// or nothing when no pixel is in the window or the frame is malformed.
    std::optional<Blob> largest(const VideoFrame& frame);

private:
    Blob fill(const VideoFrame& frame, int x, int y);

    ColourWindow window_;
    std::vector<std::uint8_t> seen_;  ///< 1 for a pixel already given to a blob or outside
    std::vector<int> open_;           ///< pixel indexes still to look round
};

}  // namespace lr
