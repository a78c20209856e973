#pragma once

#include <vector>

#include "platform/video/frame_source.h"

namespace lr {

/// The first V4L2 capture device ("/dev/video0" to "/dev/video9") that gives YUYV pictures,
/// read through two memory-mapped buffers without ever waiting: poll() takes a picture only
/// when the driver has one ready. Linux only; elsewhere start() says there is no camera.
class V4l2FrameSource : public FrameSource {
public:
    V4l2FrameSource() = default;
    ~V4l2FrameSource() override;
    V4l2FrameSource(const V4l2FrameSource&) = delete;
    V4l2FrameSource& operator=(const V4l2FrameSource&) = delete;

    bool start(int width, int height, int fps, std::string& why) override;
    const VideoFrame* poll() override;
    glm::ivec2 size() const override { return size_; }

    /// Two bytes a pixel, Y0 U Y1 V for each pair, into 8-bit RGB (BT.601, studio range).
    static void yuyvToRgb(const unsigned char* yuyv, int width, int height, VideoFrame& out);

private:
    struct Mapping {
        void* data = nullptr;
        std::size_t length = 0;
    };
    bool openDevice(int width, int height, int fps, std::string& why);
    void stop();

    int fd_ = -1;
    bool streaming_ = false;
    std::vector<Mapping> buffers_;
    glm::ivec2 size_{0, 0};
    VideoFrame frame_;
};

}  // namespace lr
