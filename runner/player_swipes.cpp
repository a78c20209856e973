#include <cmath>

#include "game/match_state.h"
#include "game/run_choice.h"
#include "game/saved_keys.h"
#include "game/swipe_sensitivity.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/store/store_system.h"
#include "runner/help_controller.h"
#include "runner/player.h"

namespace lr {

Player::Swipe Player::classify(glm::vec2 d) {
    // A tie is horizontal.
    if (std::abs(d.y) > std::abs(d.x)) return d.y > 0 ? Swipe::Up : Swipe::Down;
    return d.x > 0 ? Swipe::Right : Swipe::Left;
}

void Player::runMove(Swipe swipe) {
    // The other riders' copies of this one take the same move from its byte.
    if (RunChoice::Ismultiplayer && MatchState::link && !Isstop) {
        static constexpr char kMoveByte[] = {'3', '4', '2', '1'};  // up, down, right, left
        MatchState::link->onLocalMove(kMoveByte[static_cast<int>(swipe)]);
    }
    switch (swipe) {
        case Swipe::Up:
            Jump();
            break;
        case Swipe::Down:
            Slide();
            break;
        case Swipe::Right:
            MoveRight();
            break;
        case Swipe::Left:
            MoveLeft();
            break;
    }
}

bool Player::passesTutorialGate(Swipe swipe) {
    if (!HelpController::isHelpOn) return true;
    static constexpr Swipe kAwaited[] = {Swipe::Up, Swipe::Down, Swipe::Right, Swipe::Left};
    const int step = HelpController::HelpIndex;
    if (step < 1 || step > 4 || kAwaited[step - 1] != swipe || !Isstop) return false;
    Isstop = false;
    if (step <= 3) invoke("HelpStop", 0.8f);
    if (step == 1 && HelpController::mee) HelpController::mee->hideHints();
    if (step == 4) {
        HelpController::isHelpOn = false;
        if (HelpController::mee) HelpController::mee->hideHints();
        KeyValueStore& store = progressStore(engine());
        if (!store.hasKey(SavedKeys::HelpShownKey)) store.setText(SavedKeys::HelpShownKey, "true");
    }
    return true;
}

void Player::readSwipes() {
    const Input* input = engine().system<Input>();
    if (!input || input->touches().empty()) return;
    // One touch steers: the first finger (the mouse is a finger too).
    const Touch& touch = input->touches().front();
    const auto beyondThreshold = [this] {
        const glm::vec2 d = Touchnow - Touchstart;
        const float threshold = SwipeSensitivity::threshold(kSwipeThreshold);
        return std::abs(d.x) > threshold || std::abs(d.y) > threshold;
    };
    switch (touch.phase) {
        case TouchPhase::Began:
            if (!Isintro) {
                Touchstart = Touchnow = touch.position;
                Istracking = true;
            }
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (!Istracking) break;
            Touchnow = touch.position;
            if (beyondThreshold()) {
                Istracking = false;
                const Swipe swipe = classify(Touchnow - Touchstart);
                // A gesture the tutorial does not want is used up and does nothing.
                if (passesTutorialGate(swipe)) runMove(swipe);
            }
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            // A flick that crosses the threshold only in its last frame still counts, ungated.
            if (!Isintro && Istracking) {
                Touchnow = touch.position;
                if (beyondThreshold()) runMove(classify(Touchnow - Touchstart));
            }
            Istracking = false;
            break;
    }
}

}  // namespace lr
