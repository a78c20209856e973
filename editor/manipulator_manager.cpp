#include "editor/manipulator_manager.h"

#include "platform/core/log.h"
#include "platform/core/transform.h"

namespace lr {

void ManipulatorManager::awake() {
    if (!source) source = makeDeviceFrameSource();
    std::string why;
    running_ = source->start(kWidth, kHeight, kFps, why);
    if (!running_) {
        log().write("ManipulatorManager: no camera (" + why + "); the webcam pointer stands still");
        return;
    }
    const glm::ivec2 size = source->size();
    log().write("ManipulatorManager: camera at " + std::to_string(size.x) + "x" +
                std::to_string(size.y));
}

glm::vec3 ManipulatorManager::follow(const glm::vec3& from, const Blob& blob, int width,
                                     int height) {
    // At the 320 x 240 asked for these are (left + right) / 640, 1 - (top + bottom) / 480
    // and count / 76800: the picture's own size keeps them 0 to 1 on a camera that gives
    // another.
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const glm::vec3 target{static_cast<float>(blob.left + blob.right) / (2 * w),
                           1 - static_cast<float>(blob.top + blob.bottom) / (2 * h),
                           static_cast<float>(blob.count) / (w * h)};
    return (from + target) * 0.5f;
}

void ManipulatorManager::fixedUpdate() {
    if (!running_) return;
    if (const VideoFrame* frame = source->poll()) {
        last_ = *frame;
        haveFrame_ = true;
    }
    if (!haveFrame_) return;
    const std::optional<Blob> blob = tracker.largest(last_);
    if (!blob) return;  // nothing of the colour in view: the pointer waits where it was
    smoothed = follow(smoothed, *blob, last_.width, last_.height);
    transform().setPosition(smoothed);
}

}  // namespace lr
