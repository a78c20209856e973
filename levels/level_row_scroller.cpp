/*
 * Turns one pointer sample a frame into a list offset: while held, the finger's movement since the
 * last frame is the velocity, and after release that velocity fades by a fixed share.
 */
#include "levels/level_row_scroller.h"

#include <algorithm>
#include <cmath>

namespace lr {

void LevelRowScroller::setExtent(float shownHeight, float contentHeight) {
    // Rows shorter than the view give 0, which pins the list to the top.
    maxOffset_ = std::max(0.0f, contentHeight - shownHeight);
    clamp();
}

void LevelRowScroller::step(float pointerY, bool pressedInside, bool held) {
    if (pressedInside) {
        dragging_ = true;
        dragged_ = false;
        travelled_ = 0;
        lastY_ = pointerY;
        velocity_ = 0;
    }
    if (dragging_ && held) {
        velocity_ = lastY_ - pointerY;  // the finger goes up, the rows go up with it
        lastY_ = pointerY;
        // Movement is summed without its sign, so 7 pixels up and 7 back make 14 and count as a
        // drag.
        travelled_ += std::abs(velocity_);
        if (travelled_ > kTapSlop) dragged_ = true;
    } else {
        dragging_ = false;
        velocity_ *= kCoast;
    }
    offset_ += velocity_;
    clamp();
}

void LevelRowScroller::reset() {
    offset_ = velocity_ = travelled_ = 0;
    dragging_ = dragged_ = false;
}

void LevelRowScroller::clamp() {
    if (offset_ < 0) {
        offset_ = 0;
        velocity_ = 0;
    }
    if (offset_ > maxOffset_) {
        offset_ = maxOffset_;
        velocity_ = 0;
    }
}

}  // namespace lr
