#include "runner/track_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "runner/loopmove.h"
#include "runner/run_geometry.h"
#include "runner/run_layers.h"

namespace lr {

namespace {

constexpr float kFar = std::numeric_limits<float>::max();
/// A lane counts as covered when a hazard reaches within this much of its centre line: the
/// rider's radius and a little air.
constexpr float kLaneClearance = 1.7f;
/// A ramp this far or less before a crossing carries the rider over it.
constexpr float kRampCarry = 45.0f;
/// How far any hazard's extent reaches from its object's origin: a truck's path.
constexpr float kFarthestReach = 200.0f;

struct Extent {
    glm::vec3 min, max;
};

Extent extentOf(const TrackReader::Hazard& h) {
    const Transform& t = h.object->transform();
    const glm::vec3 scale = glm::abs(t.lossyScale());
    const glm::vec3 half = 0.5f * glm::abs(h.box->size()) * scale;
    const glm::vec3 centre = t.position() + h.box->center() * scale;
    Extent e{centre - half, centre + half};
    if (h.mover && !h.mover->waypoints.empty() && h.mover->waypoints.front()) {
        const float stop = h.mover->waypoints.front()->transform().position().z;
        e.min.z = std::min(e.min.z, stop - half.z);
        e.max.z = std::max(e.max.z, stop + half.z);
    }
    return e;
}

bool covers(const Extent& e, int lane) {
    const float x = run_geometry::kLaneX[static_cast<std::size_t>(lane)];
    return x > e.min.x - kLaneClearance && x < e.max.x + kLaneClearance;
}

std::optional<TrackReader::HazardKind> classify(const GameObject& o, const Collider& c) {
    using Kind = TrackReader::HazardKind;
    const std::string& name = o.name();
    if (name == "Camtrigger") return Kind::Gap;
    if (c.isTrigger()) {
        if (o.compareTag("Jumper")) return Kind::Ramp;
        if (o.compareTag("Coin")) return Kind::Coin;
        return std::nullopt;
    }
    if (name == "jump_obstacke" || name == "Platformobs") return Kind::Crossing;
    if (name == "slideobstacke" || o.layer() == run_layers::kSlideBarriers) return Kind::Barrier;
    if (o.compareTag("Obstacle") || o.compareTag("Obstacle2")) return Kind::Block;
    return std::nullopt;
}

}  // namespace

namespace {

Transform& rootOf(GameObject& o) {
    Transform* t = &o.transform();
    while (t->parent()) t = t->parent();
    return *t;
}

}  // namespace

void TrackReader::gather(Engine& engine) {
    hazards_.clear();
    groups_.clear();
    std::vector<BoxCollider*> boxes;
    // Pieces off the track sleep until they are laid: their hazards count from then on.
    engine.findObjectsOfType<BoxCollider>(boxes, true);
    for (BoxCollider* box : boxes) {
        GameObject& o = box->gameObject();
        const auto kind = classify(o, *box);
        if (!kind) continue;
        hazards_.push_back({Ref<GameObject>(o), box, o.getComponent<Loopmove>(), *kind});
    }
    // Grouped by the piece that carries them: one look at a piece's place rules out all of
    // its hazards at once, and nearly every piece is far behind or not yet laid.
    std::stable_sort(hazards_.begin(), hazards_.end(), [](const Hazard& a, const Hazard& b) {
        return &rootOf(*a.object) < &rootOf(*b.object);
    });
    for (std::size_t i = 0; i < hazards_.size(); ++i) {
        Transform& root = rootOf(*hazards_[i].object);
        const float offset = hazards_[i].object->transform().position().z - root.position().z;
        if (groups_.empty() || groups_.back().root.get() != &root.gameObject()) {
            groups_.push_back({Ref<GameObject>(root.gameObject()), i, i, offset, offset});
        }
        HazardGroup& g = groups_.back();
        g.end = i + 1;
        g.nearest = std::min(g.nearest, offset);
        g.farthest = std::max(g.farthest, offset);
    }
    crossings_.reserve(hazards_.size());
    ramps_.reserve(hazards_.size());
}

TrackReader::Move TrackReader::decide(const RiderView& rider) {
    return choose(rider, look(rider));
}

TrackReader::LaneView TrackReader::look(const RiderView& rider) {
    LaneView view{};
    view.blockedAt.fill(kFar);
    view.barrierAt.fill(kFar);
    view.coinAt.fill(kFar);
    crossings_.clear();
    ramps_.clear();
    const float z = rider.position.z;
    for (const HazardGroup& g : groups_) {
        if (!g.root || !g.root->activeInHierarchy()) continue;
        // No hazard reaches further than a truck's path from where it stands on its piece.
        const float at = g.root->transform().position().z;
        if (at + g.farthest < z - kFarthestReach || at + g.nearest > z + lookAhead + kFarthestReach)
            continue;
        for (std::size_t i = g.begin; i < g.end; ++i) addToView(hazards_[i], rider, view);
    }
    resolveCrossings(rider, view);
    return view;
}

void TrackReader::addToView(const Hazard& h, const RiderView& rider, LaneView& view) {
    if (!h.object || !h.object->activeInHierarchy()) return;
    const glm::vec3 p = rider.position;
    const Extent e = extentOf(h);
    if (e.max.z < p.z - 2.0f || e.min.z > p.z + lookAhead) return;
    // Flying over it: only what reaches the rider's height matters.
    const float feet = p.y - 1.0f;
    if (h.kind != HazardKind::Coin && h.kind != HazardKind::Ramp && e.max.y < feet + 0.3f) return;
    const float distance = std::max(0.0f, e.min.z - (p.z + 1.0f));
    if (h.kind == HazardKind::Crossing) crossings_.push_back(&h);
    if (h.kind == HazardKind::Ramp) ramps_.push_back(&h);
    for (std::size_t lane = 0; lane < 3; ++lane) {
        if (!covers(e, static_cast<int>(lane))) continue;
        float* slot = nullptr;
        if (h.kind == HazardKind::Block || h.kind == HazardKind::Gap) slot = &view.blockedAt[lane];
        if (h.kind == HazardKind::Barrier) slot = &view.barrierAt[lane];
        if (h.kind == HazardKind::Coin && std::abs(e.min.y - p.y) < 4) slot = &view.coinAt[lane];
        if (slot) *slot = std::min(*slot, distance);
    }
}

void TrackReader::resolveCrossings(const RiderView& rider, LaneView& view) const {
    // A crossing blocks every lane but those a ramp just before it launches the rider from.
    const float front = rider.position.z + 1.0f;
    for (const Hazard* c : crossings_) {
        const Extent ce = extentOf(*c);
        for (int lane = 0; lane < 3; ++lane) {
            const bool carried = std::any_of(ramps_.begin(), ramps_.end(), [&](const Hazard* r) {
                const Extent re = extentOf(*r);
                return covers(re, lane) && re.min.z <= ce.min.z &&
                       re.min.z >= ce.min.z - kRampCarry;
            });
            if (carried) continue;
            float& blocked = view.blockedAt[static_cast<std::size_t>(lane)];
            blocked = std::min(blocked, std::max(0.0f, ce.min.z - front));
        }
    }
}

TrackReader::Move TrackReader::choose(const RiderView& rider, const LaneView& view) const {
    const int lane = std::clamp(rider.lane, 0, 2);
    const float speed = std::max(rider.speed, 1.0f);
    // Leave a lane while a change still clears the block: the swipe's frames, the lane
    // blend's tenth of a second to clear the block's edge, and a margin.
    const float leaveWithin = speed * 0.55f + 12.0f;
    if (view.blockedAt[static_cast<std::size_t>(lane)] < leaveWithin) {
        const int target = bestLane(rider, view);
        if (target < lane) return Move::Left;
        if (target > lane) return Move::Right;
    }
    // A way out that crosses the middle lane must be taken before the middle closes, which
    // can be long before this lane's own block comes up (a truck's path beside a crate).
    const float here = view.blockedAt[static_cast<std::size_t>(lane)];
    if (lane != 1 && here < speed * 2.5f + 60.0f && view.blockedAt[1] < here) {
        const int target = bestLane(rider, view);
        if (target == 2 - lane && view.blockedAt[static_cast<std::size_t>(target)] > here + 30.0f)
            return target < lane ? Move::Left : Move::Right;
    }
    // Slide late enough that one slide's second covers the bar, early enough for the swipe.
    const float bar = view.barrierAt[static_cast<std::size_t>(lane)];
    if (bar <= speed * 0.2f + 4.0f && !rider.sliding && !rider.boosting) return Move::Down;
    // With nothing to dodge, drift toward coins in a lane that is clear for a good while.
    const float calm = speed * 1.2f + 40.0f;
    if (view.blockedAt[static_cast<std::size_t>(lane)] > calm && !rider.onRamp) {
        for (int side : {-1, 1}) {
            const int next = lane + side;
            if (next < 0 || next > 2) continue;
            const auto n = static_cast<std::size_t>(next);
            if (view.coinAt[n] < 40.0f &&
                view.coinAt[n] + 20.0f < view.coinAt[static_cast<std::size_t>(lane)] &&
                view.blockedAt[n] > calm) {
                return side < 0 ? Move::Left : Move::Right;
            }
        }
    }
    return Move::None;
}

int TrackReader::bestLane(const RiderView& rider, const LaneView& view) const {
    const int lane = std::clamp(rider.lane, 0, 2);
    const float speed = std::max(rider.speed, 1.0f);
    // Passing through a lane takes about a fifth of a second.
    const float passable = speed * 0.3f + 6.0f;
    int best = lane;
    float bestScore = view.blockedAt[static_cast<std::size_t>(lane)];
    for (int target = 0; target < 3; ++target) {
        if (target == lane) continue;
        const int step = target > lane ? 1 : -1;
        bool reachable = true;
        for (int k = lane + step; k != target; k += step)
            reachable = reachable && view.blockedAt[static_cast<std::size_t>(k)] > passable;
        if (!reachable) continue;
        const float score = std::min(view.blockedAt[static_cast<std::size_t>(target)], lookAhead) -
                            5.0f * static_cast<float>(std::abs(target - lane));
        if (score > bestScore) {
            best = target;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace lr
