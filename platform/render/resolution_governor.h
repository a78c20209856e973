#pragma once

#include "platform/core/engine_system.h"

namespace lr {

class RenderSystem;

/// Picks the 3D view's resolution scale by itself: the largest, in steps of 10 % from 50 %
/// to 100 %, whose frames take no longer than a 60 fps frame. It is told how long each frame's
/// work took (not counting waits for the display or the cap) and looks at a window of frames
/// at a time, so one slow frame changes nothing.
///
/// Too slow, it steps down at once; comfortably fast (under kRoomToGrow of the budget), it
/// steps up one, and a step up that proved too slow is not tried again for a while, so the
/// scale settles instead of swinging.
class ResolutionGovernor : public EngineSystem {
public:
    static constexpr double kBudgetSeconds = 1.0 / 60.0;
    static constexpr int kWindowFrames = 30;
    static constexpr double kRoomToGrow = 0.7;
    static constexpr int kStepPercent = 10;
    static constexpr int kLowestPercent = 50;
    /// Windows to wait before growing again into a scale that was too slow.
    static constexpr int kRetryWindows = 20;

    explicit ResolutionGovernor(RenderSystem* renderer = nullptr) : renderer_(renderer) {}

    /// On: the governor sets the renderer's scale; off: it leaves it alone.
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    /// One frame's work took `seconds`.
    void noteFrame(double seconds);
    int percent() const { return percent_; }

private:
    void apply();

    RenderSystem* renderer_;
    bool enabled_ = false;
    int percent_ = 100;
    int frames_ = 0;
    double total_ = 0;
    int tooSlowAt_ = 101;  ///< the lowest scale found too slow lately
    int windowsSinceTooSlow_ = 0;
};

}  // namespace lr
