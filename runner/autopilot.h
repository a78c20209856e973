#pragma once

#include <string>

#include "platform/core/component.h"
#include "runner/track_reader.h"

namespace lr {

/// Plays the run for `--autoplay`, demos and tests. It reads the track ahead (TrackReader)
/// and steers with finger swipes injected into the input system, so it plays under the same
/// rules a player does: the intro and the tutorial gate apply, and every move costs a
/// swipe's frames.
class Autopilot : public Component {
public:
    /// How far ahead it reads the track.
    float lookAhead = 240.0f;

    void start() override;
    void update() override;
    std::string typeName() const override { return "Autopilot"; }

private:
    using Move = TrackReader::Move;

    void swipe(Move move);
    void advanceGesture();

    TrackReader reader_;
    Move gesture_ = Move::None;
    int gestureFrame_ = 0;
};

}  // namespace lr
