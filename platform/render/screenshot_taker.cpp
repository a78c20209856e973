/*
 * Waits at the end of each frame until the scene has settled and the game time has come, then
 * makes a single attempt to read the picture and write it as a PNG.
 */
#include "platform/render/screenshot_taker.h"

#include "platform/core/engine.h"
#include "platform/render/render_system.h"

namespace lr {

ScreenshotTaker::ScreenshotTaker(Engine& engine, RenderSystem& renderer, std::filesystem::path file,
                                 double atGameSeconds)
    : engine_(engine), renderer_(renderer), file_(std::move(file)), at_(atGameSeconds) {}

void ScreenshotTaker::endFrame() {
    if (done_ || framesInScene_ < 0) return;
    // Counted here, after the frame drew: the frame that builds a scene draws the old one.
    ++framesInScene_;
    // The tiny allowance lets a clock that rounding left just short of the time still count as
    // having reached it.
    if (framesInScene_ < kSettleFrames || engine_.time().time + 1e-9 < at_) return;
    // Set before the read, so a failure is final and not tried again each frame.
    done_ = true;
    if (!renderer_.readPixels(image_)) {
        engine_.log().write("Screenshot: nothing to read back for " + file_.string() +
                            " (headless runs draw no pixels; run with a display)");
        return;
    }
    written_ = image_.writePng(file_, engine_.log());
    if (written_) {
        engine_.log().write("Screenshot: wrote " + file_.string() + " at game time " +
                            std::to_string(engine_.time().time) + " s");
    }
}

}  // namespace lr
