#pragma once

namespace lr {

/// The drag of a list of rows: the finger moves the page, and once it lets go the page coasts,
/// slowing to a stop, held between its two ends. Pixels from the top, y down.
class LevelRowScroller {
public:
    /// A press starts a drag only inside the list; one that moves further than this is a
    /// drag, not a tap, and the row under it does not fire.
    static constexpr float kTapSlop = 12.0f;
    /// The share of its speed the page keeps each frame while coasting.
    static constexpr float kCoast = 0.9f;

    /// The list's height on screen and the rows' height in all: the page can move by the
    /// difference.
    void setExtent(float shownHeight, float contentHeight);
    /// Once a frame: the pointer's y, whether it went down inside the list this frame, is
    /// held, or went up.
    void step(float pointerY, bool pressedInside, bool held);
    /// Back to the top, at rest (another page was chosen).
    void reset();

    /// How far the rows are moved up, 0 at the top.
    float offset() const { return offset_; }
    /// Whether the press going on, or the one that just ended, moved the page.
    bool dragged() const { return dragged_; }

private:
    void clamp();

    float offset_ = 0;
    float velocity_ = 0;
    float maxOffset_ = 0;
    float lastY_ = 0;
    float travelled_ = 0;
    bool dragging_ = false;
    bool dragged_ = false;
};

}  // namespace lr
