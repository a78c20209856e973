/*
 * Serves pictures pushed by code through a single slot, so a second push before a poll replaces
 * the first.
 */
#include "platform/video/synthetic_frame_source.h"

namespace lr {

bool SyntheticFrameSource::start(int width, int height, int /*fps*/, std::string& why) {
    if (!present_) {
        why = "no camera on this machine";
        return false;
    }
    size_ = {width, height};
    return true;
}

const VideoFrame* SyntheticFrameSource::poll() {
    if (!pending_) return nullptr;
    // Moved out of the slot so the returned pointer survives a later push; the next poll that
    // finds a picture overwrites it.
    current_ = std::move(*pending_);
    pending_.reset();
    return &current_;
}

VideoFrame SyntheticFrameSource::blank(std::uint8_t r, std::uint8_t g, std::uint8_t b) const {
    VideoFrame frame{size_.x, size_.y, {}};
    // Before a successful start the size is (0, 0), so the buffer is empty.
    frame.rgb.resize(static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y) * 3);
    for (std::size_t i = 0; i < frame.rgb.size(); i += 3) {
        frame.rgb[i] = r;
        frame.rgb[i + 1] = g;
        frame.rgb[i + 2] = b;
    }
    return frame;
}

}  // namespace lr
