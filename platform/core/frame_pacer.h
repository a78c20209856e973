#pragma once

#include "platform/core/engine_system.h"

namespace lr {

/// Holds the frames of a windowed game apart to the player's frame-rate cap. The main loop
/// asks how long to wait before each frame and says when one starts; times are seconds on
/// any steady clock (the real one in the game, a virtual one in tests).
///
/// Frames are scheduled on a grid one interval apart, so a frame that starts a little late
/// does not push every later one back; one that is more than an interval late starts a new
/// grid instead of rushing to catch up.
class FramePacer : public EngineSystem {
public:
    /// The caps a player may choose, frames a second; 0 is no cap.
    static constexpr int kCaps[] = {0, 30, 60, 120};

    /// 0 (or less) turns the cap off.
    void setCap(int framesPerSecond);
    int cap() const { return cap_; }
    /// Seconds from `now` until the next frame may start; 0 when it may start now.
    double waitBefore(double now) const;
    /// A frame starts at `now`.
    void frameStarted(double now);

private:
    int cap_ = 0;
    double next_ = 0;
};

}  // namespace lr
