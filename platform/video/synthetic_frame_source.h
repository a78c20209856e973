#pragma once

#include <optional>

#include "platform/video/frame_source.h"

namespace lr {

/// Pictures handed over by code (tests, tools): start() takes the size asked for unless told
/// there is no camera, and poll() gives each frame pushed once.
class SyntheticFrameSource : public FrameSource {
public:
    /// `present` false: start() fails as on a machine without a camera.
    explicit SyntheticFrameSource(bool present = true) : present_(present) {}

    bool start(int width, int height, int fps, std::string& why) override;
    const VideoFrame* poll() override;
    glm::ivec2 size() const override { return size_; }

    /// The next picture poll() gives.
    void push(VideoFrame frame) { pending_ = std::move(frame); }
    /// A picture of the started size in one colour.
    VideoFrame blank(std::uint8_t r, std::uint8_t g, std::uint8_t b) const;

private:
    bool present_;
    glm::ivec2 size_{0, 0};
    std::optional<VideoFrame> pending_;
    VideoFrame current_;
};

}  // namespace lr
