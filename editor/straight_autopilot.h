#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <string>

#include "platform/core/component.h"

namespace lr {

class PlyerMStright;

/// Rides a straight-track level for `--autoplay`, demos and tests. It looks down each of the
/// three lanes with rays for what the rider's rules crash on ("Obstacle", "SlideObstacle"),
/// steers into the clearest lane, and rolls under or jumps what it cannot steer round, all by
/// finger swipes injected into the input system, so the rider reads them as a player's. After
/// a crash it presses the continue offer's button (by its caption) while keys are left.
class StraightAutopilot : public Component {
public:
    /// How far ahead it looks, in seconds of riding at the rider's speed.
    float lookSeconds = 1.6f;
    /// The continue offer's button caption; empty never continues.
    std::string continueCaption;

    std::string typeName() const override { return "StraightAutopilot"; }
    void update() override;

private:
    enum class Move { None, Left, Right, Up, Down };
    struct LaneSight {
        float distance;   ///< to the first thing that crashes in this lane
        bool underneath;  ///< it can be rolled under
    };

    void ride(const PlyerMStright& rider);
    LaneSight look(const PlyerMStright& rider, float laneX, float reach) const;
    Move choose(const PlyerMStright& rider, const std::array<LaneSight, 3>& lanes) const;
    void pressContinue();
    void swipe(Move move);
    void advanceGesture();

    Move gesture_ = Move::None;
    int gestureFrame_ = 0;
    int pressFrame_ = -1;  ///< the continue press in progress: 0 down, 1 up
    glm::vec2 pressAt_{0.0f};
};

}  // namespace lr
