#include "editor/straight_autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
/// Rays at the rider's feet and chest: a bar to roll under shows only to the upper one.
constexpr float kFeet = -1.4f;
constexpr float kChest = 0.8f;
/// Roll or jump this many seconds before the hazard: a swipe takes two frames, a roll 0.8 s.
constexpr float kRollLead = 0.35f;
constexpr float kJumpLead = 0.3f;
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
    const std::uint32_t mask = ~(1u << PlyerMStright::kRiderLayer);
    for (float height : {kFeet, kChest}) {
        const glm::vec3 from{laneX, at.y + height, at.z};
        const auto hit = w->raycast(from, {0, 0, 1}, reach, mask);
        if (!hit || !(crashes(*hit->gameObject) || isWall(*hit))) continue;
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
    // A neighbour clearly clearer than this lane: steer there.
    int best = lane;
    for (int side : {-1, 1}) {
        const int next = lane + side;
        if (next < 0 || next > 2) continue;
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
