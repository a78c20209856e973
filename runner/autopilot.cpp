/*
 * Plays the run by turning decisions into injected finger swipes. Each update either carries on
 * the swipe in progress or, with none, picks the next move from the tutorial step or the track
 * reader. A swipe spans three updates, and nothing new is decided until it ends.
 */
#include "runner/autopilot.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "runner/help_controller.h"
#include "runner/player.h"

namespace lr {

namespace {

constexpr glm::vec2 kSwipeStart{640.0f, 360.0f};
constexpr float kSwipePixels = 40.0f;

}  // namespace

void Autopilot::start() {
    // Copied once, so changing lookAhead after start does not reach the reader.
    reader_.lookAhead = lookAhead;
    reader_.gather(engine());
}

void Autopilot::update() {
    if (time().timeScale == 0) return;
    // Comes before the rider checks so that a finger already down is still lifted if the rider
    // crashes mid-swipe.
    if (gesture_ != Move::None) return advanceGesture();
    const Player* rider = Player::Mee;
    if (!rider || rider->Iscrashed) return;
    // Must precede the Isstop return below, which would otherwise leave the tutorial waiting. Step
    // 3, for example, swipes Right.
    if (HelpController::isHelpOn && rider->Isstop) {
        static constexpr Move kAwaited[] = {Move::Up, Move::Down, Move::Right, Move::Left};
        const int step = HelpController::HelpIndex;
        if (step >= 1 && step <= 4) swipe(kAwaited[step - 1]);
        return;
    }
    if (rider->Isintro || rider->Isstop) return;
    const Move move =
        reader_.decide(RiderView{rider->transform().position(), rider->Index, rider->speed,
                                 rider->Isslide, rider->Isbooster, rider->Isjumper});
    if (move != Move::None) swipe(move);
}

void Autopilot::swipe(Move move) {
    gesture_ = move;
    gestureFrame_ = 0;
    advanceGesture();
}

void Autopilot::advanceGesture() {
    Input* input = engine().system<Input>();
    if (!input) {
        // Dropping the gesture keeps update from being stuck on it.
        gesture_ = Move::None;
        return;
    }
    glm::vec2 direction{0.0f};
    switch (gesture_) {
        case Move::Left:
            direction = {-1, 0};
            break;
        case Move::Right:
            direction = {1, 0};
            break;
        case Move::Up:
            direction = {0, 1};
            break;
        case Move::Down:
            direction = {0, -1};
            break;
        case Move::None:
            return;
    }
    // A finger goes down, moves, and lifts on three frames, as a real swipe does.
    if (gestureFrame_ == 0) input->injectTouch(0, TouchPhase::Began, kSwipeStart);
    if (gestureFrame_ == 1)
        input->injectTouch(0, TouchPhase::Moved, kSwipeStart + direction * kSwipePixels);
    if (gestureFrame_ == 2) {
        // Lifts where the move ended: a Right swipe goes from x 640 to 680.
        input->injectTouch(0, TouchPhase::Ended, kSwipeStart + direction * kSwipePixels);
        gesture_ = Move::None;
    }
    ++gestureFrame_;
}

}  // namespace lr
