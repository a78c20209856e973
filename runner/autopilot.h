#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class BoxCollider;
class GameObject;
class Loopmove;
class Player;

/// Plays the run for `--autoplay`, demos and tests. It looks ahead along the track, reads the
/// hazards by the same tags, names and layers the rider's rules use, and steers with finger
/// swipes injected into the input system, so it plays under the same rules a player does: the
/// intro and the tutorial gate apply, and every move costs a swipe's frames.
class Autopilot : public Component {
public:
    /// How far ahead it reads the track.
    float lookAhead = 240.0f;

    void start() override;
    void update() override;
    std::string typeName() const override { return "Autopilot"; }

    enum class HazardKind { Block, Barrier, Crossing, Gap, Ramp, Coin };
    struct Hazard {
        Ref<GameObject> object;
        const BoxCollider* box;
        const Loopmove* mover;  ///< a truck's: its lane is blocked along its whole path
        HazardKind kind;
    };

private:
    enum class Move { None, Left, Right, Up, Down };
    struct LaneView {
        std::array<float, 3> blockedAt;  ///< distance to the first thing to leave the lane for
        std::array<float, 3> barrierAt;  ///< distance to the next bar to slide under
        std::array<float, 3> coinAt;     ///< distance to the next coin
    };

    /// The hazards standing on one piece (or on nothing), and how far along z they stand
    /// from the piece's origin.
    struct HazardGroup {
        Ref<GameObject> root;
        std::size_t begin, end;
        float nearest, farthest;
    };

    void gather();
    LaneView look(const Player& rider);
    void addToView(const Hazard& h, const Player& rider, LaneView& view);
    void resolveCrossings(const Player& rider, LaneView& view) const;
    Move choose(const Player& rider, const LaneView& view) const;
    int bestLane(const Player& rider, const LaneView& view) const;
    void swipe(Move move);
    void advanceGesture();

    std::vector<Hazard> hazards_;  ///< grouped by piece
    std::vector<HazardGroup> groups_;
    std::vector<const Hazard*> crossings_;  ///< scratch, reserved once
    std::vector<const Hazard*> ramps_;
    Move gesture_ = Move::None;
    int gestureFrame_ = 0;
};

}  // namespace lr
