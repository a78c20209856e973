/*
 * Averages frame times over windows of 30 and moves the renderer's scale by at most one step per
 * window.
 */
#include "platform/render/resolution_governor.h"

#include <algorithm>

#include "platform/render/render_system.h"

namespace lr {

void ResolutionGovernor::setEnabled(bool on) {
    enabled_ = on;
    frames_ = 0;
    total_ = 0;
    if (on) apply();
}

void ResolutionGovernor::apply() {
    if (renderer_ && enabled_) renderer_->setSceneScale(static_cast<float>(percent_) / 100.0f);
}

void ResolutionGovernor::noteFrame(double seconds) {
    // Written this way round so that NaN is turned away along with negative times.
    if (!enabled_ || !(seconds >= 0)) return;
    total_ += seconds;
    if (++frames_ < kWindowFrames) return;
    const double average = total_ / frames_;
    frames_ = 0;
    total_ = 0;
    if (++windowsSinceTooSlow_ > kRetryWindows) tooSlowAt_ = 101;
    if (average > kBudgetSeconds && percent_ > kLowestPercent) {
        // If 100 proves too slow, 90 + 10 is not below 100, so growth stops at 90 until the 21st
        // window without another step down resets the mark to 101.
        tooSlowAt_ = std::min(tooSlowAt_, percent_);
        windowsSinceTooSlow_ = 0;
        percent_ -= kStepPercent;
    } else if (average < kBudgetSeconds * kRoomToGrow && percent_ < 100 &&
               percent_ + kStepPercent < tooSlowAt_) {
        percent_ += kStepPercent;
    } else {
        return;
    }
    apply();
}

}  // namespace lr
