#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/tracked.h"

namespace lr {

class BoxCollider;
class Engine;
class GameObject;
class Loopmove;

/// What a driver needs to know of the rider it steers.
struct RiderView {
    glm::vec3 position{0.0f};
    int lane = 1;  ///< 0 left, 1 middle, 2 right
    float speed = 0;
    bool sliding = false;
    bool boosting = false;
    bool onRamp = false;
};

/// Reads the track ahead of a rider and says which move keeps it riding: the hazards by the
/// same tags, names and layers the riders' rules use. The endless run's autopilot and a
/// race's computer riders steer by it.
class TrackReader {
public:
    enum class Move { None, Left, Right, Up, Down };
    enum class HazardKind { Block, Barrier, Crossing, Gap, Ramp, Coin };
    struct Hazard {
        Ref<GameObject> object;
        const BoxCollider* box;
        const Loopmove* mover;  ///< a truck's: its lane is blocked along its whole path
        HazardKind kind;
    };

    /// How far ahead it reads the track, world units.
    float lookAhead = 240.0f;

    /// Collects the hazards of the scene, sleeping pieces too (they count once laid).
    void gather(Engine& engine);
    /// The move to make now; None most of the time.
    Move decide(const RiderView& rider);

private:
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

    LaneView look(const RiderView& rider);
    void addToView(const Hazard& h, const RiderView& rider, LaneView& view);
    void resolveCrossings(const RiderView& rider, LaneView& view) const;
    Move choose(const RiderView& rider, const LaneView& view) const;
    int bestLane(const RiderView& rider, const LaneView& view) const;

    std::vector<Hazard> hazards_;  ///< grouped by piece
    std::vector<HazardGroup> groups_;
    std::vector<const Hazard*> crossings_;  ///< scratch, reserved once
    std::vector<const Hazard*> ramps_;
};

}  // namespace lr
