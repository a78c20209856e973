#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "platform/core/component.h"
#include "platform/video/colour_blob_tracker.h"
#include "platform/video/frame_source.h"

namespace lr {

/// A webcam pointer: its object follows the largest patch of the tracked colour (red by
/// default) in the camera's picture, with half-step smoothing. X runs 0 to 1 left to right
/// across the picture, Y 0 to 1 bottom to top, and Z is the share of the picture the patch
/// covers. Without a camera it says so once and stands still. Main thread only.
class ManipulatorManager : public Component {
public:
    /// What it asks the camera for.
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;
    static constexpr int kFps = 30;

    /// The pictures it tracks; set before the object wakes (a test's synthetic source), or
    /// the device camera is taken.
    std::unique_ptr<FrameSource> source;
    ColourBlobTracker tracker;
    /// The smoothed position the object is put at.
    glm::vec3 smoothed{0.0f};

    std::string typeName() const override { return "ManipulatorManager"; }
    void awake() override;
    void fixedUpdate() override;

    /// Whether a camera started.
    bool running() const { return running_; }
    /// One step of the smoothing toward `blob` in a picture of `width` x `height`.
    static glm::vec3 follow(const glm::vec3& from, const Blob& blob, int width, int height);

private:
    bool running_ = false;
    VideoFrame last_;
    bool haveFrame_ = false;
};

}  // namespace lr
