#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/input/key.h"
#include "platform/input/touch.h"

namespace lr {

/// The keyboard keys a player chose for the four moves and for pause. A key bound here does
/// only what it is bound to; W A S D make their swipes while no move is bound to them.
struct KeyBindings {
    Key left = Key::Left;
    Key right = Key::Right;
    Key jump = Key::Up;
    Key slide = Key::Down;
    Key pause = Key::P;

    bool operator==(const KeyBindings&) const = default;
    /// Whether any of the five is `key`.
    bool binds(Key key) const {
        return left == key || right == key || jump == key || slide == key || pause == key;
    }
};

/// Pointer, touches, keys and tilt, as one frame sees them.
///
/// Everything arrives through the inject calls (from the window backend, or from tests and
/// the autopilot) and takes effect at the start of the next frame, so a frame reads one
/// consistent state. Positions are pixels from the bottom-left corner of the screen.
///
/// On a desktop the mouse is a finger: a held button is touch 0. Arrow keys and WASD make the
/// same swipes a finger makes (a touch that begins at the screen centre, moves
/// kKeySwipePixels in the key's direction and lifts, over three frames), so every reader of
/// swipes treats both alike. A game controller does the same: its stick or D-pad swipes that
/// way, A swipes up and B down.
class Input : public EngineSystem {
public:
    static constexpr float kKeySwipePixels = 120.0f;
    static constexpr int kMouseFingerId = 0;
    static constexpr int kKeySwipeFingerId = 1000;

    Input();

    // --- Reading: valid during a frame -------------------------------------------------------
    glm::vec2 pointerPosition() const { return pointer_; }
    bool pointerPressed() const { return pointerPressed_; }    ///< went down this frame
    bool pointerHeld() const { return pointerHeld_; }          ///< down now
    bool pointerReleased() const { return pointerReleased_; }  ///< went up this frame
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    bool keyPressed(Key key) const { return keyState(key).pressed; }
    bool keyHeld(Key key) const { return keyState(key).held; }
    bool keyReleased(Key key) const { return keyState(key).released; }
    /// Device acceleration in g, like a phone held upright: (0, -1, 0) at rest.
    glm::vec3 tilt() const { return tilt_; }
    glm::ivec2 screenSize() const { return screen_; }
    /// Mouse-wheel notches turned this frame: positive away from the user, negative toward.
    float wheelDelta() const { return wheel_; }

    // Meanings shared by keyboard and controller, for readers that serve both.
    /// Left, Right, Up or Down went down this frame, on the arrow keys or a controller.
    bool directionPressed(Key arrow) const;
    /// Enter or the controller's A.
    bool confirmPressed() const { return keyPressed(Key::Enter) || keyPressed(Key::PadA); }
    /// Escape (a phone's back button) or the controller's B.
    bool backPressed() const { return keyPressed(Key::Escape) || keyPressed(Key::PadB); }
    /// The bound pause key, Escape or the controller's Start.
    bool pausePressed() const;
    /// The first keyboard key that went down this frame, if any (for choosing a binding).
    std::optional<Key> keyboardKeyPressed() const;
    /// A controller was unplugged this frame.
    bool controllerRemoved() const { return controllerRemoved_; }
    /// Controllers plugged in now.
    int controllers() const { return controllers_; }

    // --- Feeding ------------------------------------------------------------------------------
    void setScreenSize(glm::ivec2 pixels) { screen_ = pixels; }
    void injectPointerDown(glm::vec2 position);
    void injectPointerMove(glm::vec2 position);
    void injectPointerUp(glm::vec2 position);
    /// A real finger (not the mouse). Began/Moved/Ended/Canceled; Stationary is derived.
    void injectTouch(int fingerId, TouchPhase phase, glm::vec2 position);
    void injectKey(Key key, bool down);
    void injectTilt(glm::vec3 acceleration);
    /// Wheel notches (positive away from the user); several in one frame add up.
    void injectWheel(float notches);
    void setKeySwipes(bool on) { keySwipes_ = on; }
    void setBindings(const KeyBindings& bindings) { bindings_ = bindings; }
    const KeyBindings& bindings() const { return bindings_; }
    /// A controller was plugged in or unplugged; `plugged` counts the ones left.
    void injectControllerChange(bool added, int plugged);

    void beginFrame() override;

private:
    struct KeyState {
        bool pressed = false;
        bool held = false;
        bool released = false;
    };
    struct Event {
        enum class Kind { PointerDown, PointerMove, PointerUp, Finger, Key, Tilt, Controller, Wheel } kind;
        glm::vec2 position{0.0f};
        int fingerId = 0;
        TouchPhase phase = TouchPhase::Began;
        Key key = Key::Left;
        bool down = false;
        glm::vec3 tilt{0.0f};
        float wheel = 0;
    };
    struct Finger {
        int id;
        glm::vec2 position;
        glm::vec2 lastPosition;
        TouchPhase phase;
        bool changedThisFrame;
    };

    const KeyState& keyState(Key key) const { return keys_[static_cast<int>(key)]; }
    bool apply(const Event& e);
    bool moveFinger(int id, TouchPhase phase, glm::vec2 position);
    void startKeySwipe(Key key);
    glm::vec2 swipeDirection(Key key) const;
    void advanceKeySwipe();

    std::vector<Event> queue_;  ///< oldest first; a vector, so queueing allocates nothing
    std::array<KeyState, static_cast<int>(Key::kCount)> keys_{};
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    glm::vec2 pointer_{0.0f};
    bool pointerPressed_ = false;
    bool pointerHeld_ = false;
    bool pointerReleased_ = false;
    bool pointerChanged_ = false;
    glm::vec3 tilt_{0.0f, -1.0f, 0.0f};
    float wheel_ = 0;
    glm::ivec2 screen_{1280, 720};
    bool keySwipes_ = true;
    KeyBindings bindings_;
    bool controllerRemoved_ = false;
    int controllers_ = 0;
    int keySwipeStep_ = -1;  ///< -1 idle; 0 began, 1 moved, 2 lifted
    glm::vec2 keySwipeDir_{0.0f};
};

}  // namespace lr
