#include "editor/straight_autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "editor/plyer_m_stright.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/interface_system.h"

namespace lr {

namespace {

constexpr float kFar = std::numeric_limits<float>::max();
constexpr int kFingerId = 7;
constexpr float kSwipePixels = 120.0f;
/// A standing rider's middle above the ground, and how far down the ground is looked for.
constexpr float kMiddleAbove = 2.1f;
constexpr float kGroundReach = 8.0f;
/// Rays at the rider's feet and chest: a bar to roll under shows only to the upper one.
constexpr float kFeet = -1.4f;
constexpr float kChest = 0.8f;
/// Roll or jump this many seconds before the hazard: a swipe takes two frames, a roll 0.8 s.
constexpr float kRollLead = 0.35f;
constexpr float kJumpLead = 0.3f;
/// Time to cross a lane on the way to the far one: what stands in it must be further off.
constexpr float kCrossSeconds = 0.35f;
/// Triggers looked past along one ray, and how far past each the look goes on.
constexpr int kLookPast = 8;
constexpr float kPastStep = 0.05f;
/// How squarely a face must look back at the rider to count as a wall.
constexpr float kWallFacing = -0.8f;

bool crashes(const GameObject& o) {
    return o.compareTag("Obstacle") || o.compareTag("SlideObstacle");
}

/// A solid face standing across the lane at chest height (a loop's band, the lip of a big
/// pipe): not a crash, but the run would press against it.
bool isWall(const RaycastHit& hit) {
    return !hit.collider->isTrigger() && hit.normal.z < kWallFacing;
}

/// The first thing down the ray that crashes or walls the rider in. A coin, a power-up or any
/// other trigger the rider rides through is looked past, or it would hide what lies behind it.
std::optional<RaycastHit> firstHazard(PhysicsWorld& world, glm::vec3 from, float reach) {
    const std::uint32_t mask = ~(1u << PlyerMStright::kRiderLayer);
    float travelled = 0;
    for (int i = 0; i < kLookPast && travelled < reach; ++i) {
        auto hit = world.raycast(from, {0, 0, 1}, reach - travelled, mask);
        if (!hit) return std::nullopt;
        if (crashes(*hit->gameObject) || isWall(*hit)) {
            hit->distance += travelled;
            return hit;
        }
        const float step = hit->distance + kPastStep;
        travelled += step;
        from.z += step;
    }
    return std::nullopt;
}

/// The height of the ground under `at`; without any in reach, where it would be under a rider
/// standing at `at`.
float groundBelow(PhysicsWorld& world, const glm::vec3& at) {
    const std::uint32_t mask = ~(1u << PlyerMStright::kRiderLayer);
    const auto hit = world.raycast(at, {0, -1, 0}, kGroundReach, mask, QueryTriggers::Ignore);
    return hit ? at.y - hit->distance : at.y - kMiddleAbove;
}

}  // namespace

void StraightAutopilot::update() {
    if (gesture_ != Move::None) {
        advanceGesture();
        return;
    }
    if (pressFrame_ >= 0) {
        pressContinue();
        return;
    }
    const PlyerMStright* rider = PlyerMStright::playerStraight;
    if (!rider) return;
    if (rider->showKeyPop) {
        pressContinue();
        return;
    }
    if (!rider->StopRun) ride(*rider);
}

StraightAutopilot::LaneSight StraightAutopilot::look(const PlyerMStright& rider, float laneX,
                                                     float reach) const {
    LaneSight sight{kFar, true};
    PhysicsWorld* w = engine().system<PhysicsWorld>();
    if (!w) return sight;
    const glm::vec3 at = rider.bodyPosition();
    // Heights are taken from the ground under the rider, not from its body, which may sit a
    // little into the road after a landing and would then look under a bar.
    const float middle = groundBelow(*w, at) + kMiddleAbove;
    for (float height : {kFeet, kChest}) {
        const std::optional<RaycastHit> hit =
            firstHazard(*w, {laneX, middle + height, at.z}, reach);
        if (!hit) continue;
        if (hit->distance < sight.distance) sight.distance = hit->distance;
        // Something at the feet cannot be rolled under; a roll gets under what it passes.
        if (height == kFeet && !hit->gameObject->compareTag("SlideObstacle"))
            sight.underneath = false;
    }
    return sight;
}

void StraightAutopilot::ride(const PlyerMStright& rider) {
    const float speed = std::max(rider.PlayerVelocity, 10.0f);
    std::array<LaneSight, 3> lanes{};
    for (int i = 0; i < 3; ++i) {
        const float x = PlyerMStright::kLeftBound + PlyerMStright::kLaneStep * i;
        lanes[static_cast<std::size_t>(i)] = look(rider, x, speed * lookSeconds);
    }
    const Move move = choose(rider, lanes);
    if (move != Move::None) swipe(move);
}

StraightAutopilot::Move StraightAutopilot::choose(const PlyerMStright& rider,
                                                  const std::array<LaneSight, 3>& lanes) const {
    const float speed = std::max(rider.PlayerVelocity, 10.0f);
    const int lane = static_cast<int>(std::lround(
        (rider.steeringTarget() - PlyerMStright::kLeftBound) / PlyerMStright::kLaneStep));
    const LaneSight& here = lanes[static_cast<std::size_t>(std::clamp(lane, 0, 2))];
    if (here.distance == kFar) return Move::None;
    // A lane clearly clearer than this one: steer a lane toward it. The far lane counts too,
    // when the lane between leaves room to pass through it; a neighbour wins a tie.
    int best = lane;
    for (int next : {lane - 1, lane + 1, lane - 2, lane + 2}) {
        if (next < 0 || next > 2) continue;
        const int between = (next + lane) / 2;
        if (between != lane && between != next &&
            lanes[static_cast<std::size_t>(between)].distance < speed * kCrossSeconds)
            continue;
        if (lanes[static_cast<std::size_t>(next)].distance >
            lanes[static_cast<std::size_t>(best)].distance + 10.0f)
            best = next;
    }
    if (best != lane) return best < lane ? Move::Left : Move::Right;
    if (here.underneath && here.distance < speed * kRollLead + 2.0f && !rider.rolling())
        return Move::Down;
    if (!here.underneath && here.distance < speed * kJumpLead + 2.0f && rider.isGround &&
        !rider.jumping())
        return Move::Up;
    return Move::None;
}

// The offer's button is pressed as a finger would: down on it, up on it the next frame.
void StraightAutopilot::pressContinue() {
    Input* input = engine().system<Input>();
    const InterfaceSystem* ui = engine().system<InterfaceSystem>();
    if (!input || !ui || continueCaption.empty()) return;
    if (pressFrame_ < 0) {
        const GuiItem* item = ui->findItem(continueCaption);
        if (!item) return;
        pressAt_ = ui->pointerPositionOf(*item);
        input->injectPointerDown(pressAt_);
        pressFrame_ = 0;
        return;
    }
    input->injectPointerUp(pressAt_);
    pressFrame_ = -1;
}

void StraightAutopilot::swipe(Move move) {
    gesture_ = move;
    gestureFrame_ = 0;
    advanceGesture();
}

void StraightAutopilot::advanceGesture() {
    Input* input = engine().system<Input>();
    if (!input) {
        gesture_ = Move::None;
        return;
    }
    glm::vec2 direction{0.0f};
    if (gesture_ == Move::Left) direction = {-1, 0};
    if (gesture_ == Move::Right) direction = {1, 0};
    if (gesture_ == Move::Up) direction = {0, 1};
    if (gesture_ == Move::Down) direction = {0, -1};
    const glm::vec2 start = glm::vec2(input->screenSize()) * 0.5f;
    // A finger goes down, moves and lifts on three frames, as a real swipe does.
    if (gestureFrame_ == 0) input->injectTouch(kFingerId, TouchPhase::Began, start);
    if (gestureFrame_ == 1)
        input->injectTouch(kFingerId, TouchPhase::Moved, start + direction * kSwipePixels);
    if (gestureFrame_ == 2) {
        input->injectTouch(kFingerId, TouchPhase::Ended, start + direction * kSwipePixels);
        gesture_ = Move::None;
    }
    ++gestureFrame_;
}

}  // namespace lr
