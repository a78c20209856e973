/*
 * Keeps one deadline, next_, which frameStarted() moves on and waitBefore() measures against.
 */
#include "platform/core/frame_pacer.h"

namespace lr {

void FramePacer::setCap(int framesPerSecond) {
    cap_ = framesPerSecond > 0 ? framesPerSecond : 0;
    next_ = 0;
}

double FramePacer::waitBefore(double now) const {
    if (cap_ == 0 || now >= next_) return 0;
    return next_ - now;
}

void FramePacer::frameStarted(double now) {
    if (cap_ == 0) return;
    const double interval = 1.0 / cap_;
    // At cap 50 with next_ at 1.00, a start at 1.005 gives 1.02 and one at 1.03 gives 1.05.
    next_ = now - next_ > interval ? now + interval : next_ + interval;
}

}  // namespace lr
