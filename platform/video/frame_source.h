#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "platform/video/video_frame.h"

namespace lr {

/// Where camera pictures come from. Main thread only; nothing blocks.
class FrameSource {
public:
    virtual ~FrameSource() = default;
    /// Asks for `width` x `height` pixels at `fps` frames a second; the device may give
    /// another size (size() says which). False, with the reason in `why`, when there is no
    /// camera to start.
    virtual bool start(int width, int height, int fps, std::string& why) = 0;
    /// The newest picture that arrived since the last call, or null when none did. The frame
    /// stays valid until the next call.
    virtual const VideoFrame* poll() = 0;
    /// The pictures' size once started; (0, 0) before.
    virtual glm::ivec2 size() const = 0;
};

/// The device camera of this machine: V4L2's first capture device on Linux. A source that
/// fails to start where there is none.
std::unique_ptr<FrameSource> makeDeviceFrameSource();

}  // namespace lr
