/*
 * Queues input events as they arrive and plays them into one frame's state at the next beginFrame.
 * That call clears the one-frame flags and drops ended fingers, moves a running key swipe on, then
 * applies events oldest first until one would change the same finger, key or button twice. That
 * event and those behind it wait for the next frame, so their order is kept. Mouse, real fingers
 * and key swipes share moveFinger and one finger list, from which the touches are rebuilt at the
 * end.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace lr {
namespace {

bool isEndPhase(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

// The swipe a controller's button makes: its stick or D-pad that way, A up (jump), B down.
glm::vec2 padSwipe(Key key) {
    switch (key) {
        case Key::PadLeft:
            return {-1, 0};
        case Key::PadRight:
            return {1, 0};
        case Key::PadUp:
        case Key::PadA:
            return {0, 1};
        case Key::PadDown:
        case Key::PadB:
            return {0, -1};
        default:
            return {0, 0};
    }
}

// W A S D, the keyboard's second set of moves.
glm::vec2 letterSwipe(Key key) {
    switch (key) {
        case Key::A:
            return {-1, 0};
        case Key::D:
            return {1, 0};
        case Key::W:
            return {0, 1};
        case Key::S:
            return {0, -1};
        default:
            return {0, 0};
    }
}

}  // namespace

Input::Input() {
    // Clearing and erasing keep this capacity, so the vectors allocate again only when they
    // outgrow it.
    fingers_.reserve(16);
    touches_.reserve(16);
    queue_.reserve(64);
}

void Input::injectPointerDown(glm::vec2 position) {
    queue_.push_back({Event::Kind::PointerDown, position});
}
void Input::injectPointerMove(glm::vec2 position) {
    queue_.push_back({Event::Kind::PointerMove, position});
}
void Input::injectPointerUp(glm::vec2 position) {
    queue_.push_back({Event::Kind::PointerUp, position});
}

void Input::injectTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
    Event e{Event::Kind::Finger, position};
    e.fingerId = fingerId;
    e.phase = phase;
    queue_.push_back(e);
}

void Input::injectKey(Key key, bool down) {
    Event e{Event::Kind::Key};
    e.key = key;
    e.down = down;
    queue_.push_back(e);
}

void Input::injectTilt(glm::vec3 acceleration) {
    Event e{Event::Kind::Tilt};
    e.tilt = acceleration;
    queue_.push_back(e);
}

glm::vec2 Input::swipeDirection(Key key) const {
    // A pad key never looks at the bindings. For the keyboard they are asked before the letters:
    // binding left to D turns D's swipe from (1, 0) to (-1, 0).
    if (!isKeyboardKey(key)) return padSwipe(key);
    if (key == bindings_.left) return {-1, 0};
    if (key == bindings_.right) return {1, 0};
    if (key == bindings_.jump) return {0, 1};
    if (key == bindings_.slide) return {0, -1};
    // A letter the player bound to something else (pause) does only that.
    return bindings_.binds(key) ? glm::vec2(0, 0) : letterSwipe(key);
}

bool Input::directionPressed(Key arrow) const {
    // Reads the fixed arrow and pad keys, not the bindings, so rebinding a move changes nothing
    // here.
    switch (arrow) {
        case Key::Left:
            return keyPressed(Key::Left) || keyPressed(Key::PadLeft);
        case Key::Right:
            return keyPressed(Key::Right) || keyPressed(Key::PadRight);
        case Key::Up:
            return keyPressed(Key::Up) || keyPressed(Key::PadUp);
        case Key::Down:
            return keyPressed(Key::Down) || keyPressed(Key::PadDown);
        default:
            return false;
    }
}

bool Input::pausePressed() const {
    return keyPressed(bindings_.pause) || keyPressed(Key::Escape) || keyPressed(Key::PadStart);
}

std::optional<Key> Input::keyboardKeyPressed() const {
    // Goes by enum order, not by time: if Space and D go down in one frame, D is returned.
    for (int i = 0; i < static_cast<int>(kFirstPadKey); ++i) {
        if (keys_[static_cast<std::size_t>(i)].pressed) return static_cast<Key>(i);
    }
    return std::nullopt;
}

void Input::injectControllerChange(bool added, int plugged) {
    Event e{Event::Kind::Controller};
    // The event reuses two fields, which apply reads back: down says added, fingerId carries the
    // count.
    e.down = added;
    e.fingerId = plugged;
    queue_.push_back(e);
}

void Input::injectWheel(float notches) {
    Event e{Event::Kind::Wheel};
    e.wheel = notches;
    queue_.push_back(e);
}

void Input::beginFrame() {
    pointerPressed_ = pointerReleased_ = pointerChanged_ = false;
    controllerRemoved_ = false;
    wheel_ = 0;
    for (KeyState& k : keys_) k.pressed = k.released = false;
    // Ended fingers have been shown for one frame. They must go before the loop below, which would
    // turn them back into Stationary ones.
    std::erase_if(fingers_, [](const Finger& f) { return isEndPhase(f.phase); });
    for (Finger& f : fingers_) {
        // Taken once a frame, so several moves add up to one delta: from x = 10, moves to 15 and
        // 30 give 20.
        f.lastPosition = f.position;
        f.phase = TouchPhase::Stationary;
        f.changedThisFrame = false;
    }
    // Runs before the queue, so a swipe begun by a key below shows its Began for a whole frame
    // before it moves.
    advanceKeySwipe();
    // One change of state per finger, key or button a frame: a press and a release queued
    // together show as two frames, so no reader misses either.
    std::size_t applied = 0;
    while (applied < queue_.size() && apply(queue_[applied])) ++applied;
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));

    touches_.clear();
    for (const Finger& f : fingers_) {
        touches_.push_back({f.id, f.position, f.position - f.lastPosition, f.phase});
    }
}

// Returns false only when the event must wait for the next frame; true covers applied and dropped
// events alike.
bool Input::moveFinger(int id, TouchPhase phase, glm::vec2 position) {
    auto it =
        std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; });
    if (phase == TouchPhase::Began) {
        if (it != fingers_.end()) {
            if (it->changedThisFrame) return false;
            it->phase = TouchPhase::Canceled;  // a finger that begins again lost its end
        }
        // The push may reallocate the list, so `it` must not be used after it.
        fingers_.push_back({id, position, position, TouchPhase::Began, true});
        return true;
    }
    if (it == fingers_.end() || isEndPhase(it->phase)) return true;  // stray event: dropped
    if (phase == TouchPhase::Moved) {
        it->position = position;
        // A finger that began this frame stays Began when it moves, or readers would miss the
        // start; the movement still shows in its delta.
        if (it->phase == TouchPhase::Stationary) it->phase = TouchPhase::Moved;
        return true;
    }
    // Only a begin or an end sets this flag, so a move and an end can share a frame but a begin
    // and an end cannot.
    if (it->changedThisFrame) return false;
    it->position = position;
    it->phase = phase;
    it->changedThisFrame = true;
    return true;
}

bool Input::apply(const Event& e) {
    switch (e.kind) {
        case Event::Kind::PointerDown:
            if (pointerChanged_) return false;
            if (pointerHeld_) return true;
            pointer_ = e.position;
            pointerPressed_ = pointerHeld_ = pointerChanged_ = true;
            return moveFinger(kMouseFingerId, TouchPhase::Began, e.position);
        case Event::Kind::PointerMove:
            pointer_ = e.position;
            // The pointer follows the mouse with no button down; the mouse's finger exists only
            // while one is held.
            if (pointerHeld_) moveFinger(kMouseFingerId, TouchPhase::Moved, e.position);
            return true;
        case Event::Kind::PointerUp:
            if (pointerChanged_) return false;
            if (!pointerHeld_) return true;
            pointer_ = e.position;
            pointerHeld_ = false;
            pointerReleased_ = pointerChanged_ = true;
            return moveFinger(kMouseFingerId, TouchPhase::Ended, e.position);
        case Event::Kind::Finger:
            return moveFinger(e.fingerId, e.phase, e.position);
        case Event::Kind::Key: {
            KeyState& k = keys_[static_cast<int>(e.key)];
            if (k.pressed || k.released) return false;
            if (e.down == k.held) return true;  // key repeat or a stray release
            k.held = e.down;
            (e.down ? k.pressed : k.released) = true;
            if (e.down) startKeySwipe(e.key);
            return true;
        }
        case Event::Kind::Tilt:
            tilt_ = e.tilt;
            return true;
        case Event::Kind::Controller:
            controllers_ = e.fingerId;
            if (!e.down) controllerRemoved_ = true;
            return true;
        case Event::Kind::Wheel:
            wheel_ += e.wheel;
            return true;
    }
    return true;
}

void Input::startKeySwipe(Key key) {
    const glm::vec2 dir = swipeDirection(key);
    // One swipe runs at a time: a key pressed meanwhile still sets its key state, but its swipe is
    // not made up later.
    if (!keySwipes_ || keySwipeStep_ >= 0 || (dir.x == 0 && dir.y == 0)) return;
    keySwipeDir_ = dir;
    keySwipeStep_ = 0;
    moveFinger(kKeySwipeFingerId, TouchPhase::Began, glm::vec2(screen_) * 0.5f);
}

void Input::advanceKeySwipe() {
    if (keySwipeStep_ < 0) return;
    // On a 1280 by 720 screen a swipe right begins at (640, 360), moves to (760, 360) in the next
    // frame and lifts there in the one after.
    const glm::vec2 end = glm::vec2(screen_) * 0.5f + keySwipeDir_ * kKeySwipePixels;
    ++keySwipeStep_;
    if (keySwipeStep_ == 1) {
        moveFinger(kKeySwipeFingerId, TouchPhase::Moved, end);
    } else {
        moveFinger(kKeySwipeFingerId, TouchPhase::Ended, end);
        keySwipeStep_ = -1;
    }
}

}  // namespace lr
