/*
 * Feeds Input from the window's SDL events. The constructor registers a listener on the Window,
 * and from then on every event enters through handle(), which sorts it by type and passes it on:
 * mouse positions through toPixels(), fingers through handleFinger(), keys through keyFor(),
 * controller events to ControllerInput. Fingers are the one kind that needs memory between events:
 * a table of slots ties SDL's finger id to a small, steady touch number from press to release. The
 * destructor takes the listener away before it closes the sensor that handle() reads.
 */
#include "platform/render/window_input.h"

#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "platform/input/input.h"
#include "platform/render/window.h"

namespace lr {

namespace {

// The letters and digits the game has no fixed use for, so a player may bind them.
std::optional<Key> letterOrDigitFor(SDL_Keycode code) {
    // Indexed by distance from SDLK_a, so the entries must stay in alphabetical order: SDLK_c -
    // SDLK_a is 2, which picks Key::C. The table spares Key from having to declare its letters
    // next to each other.
    static constexpr Key kLetters[] = {Key::A, Key::B, Key::C, Key::D, Key::E, Key::F, Key::G,
                                       Key::H, Key::I, Key::J, Key::K, Key::L, Key::M, Key::N,
                                       Key::O, Key::P, Key::Q, Key::R, Key::S, Key::T, Key::U,
                                       Key::V, Key::W, Key::X, Key::Y, Key::Z};
    if (code >= SDLK_a && code <= SDLK_z) return kLetters[code - SDLK_a];
    // Digits have no table, so Key must declare Num0 to Num9 in unbroken ascending order: SDLK_7
    // gives Num0 + 7.
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
    return std::nullopt;
}

std::optional<Key> keyFor(SDL_Keycode code) {
    if (const auto k = letterOrDigitFor(code)) return k;
    switch (code) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        // Android delivers its back button as this key code.
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_F11:
            return Key::F11;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftCtrl;
        case SDLK_RCTRL:
            return Key::RightCtrl;
        case SDLK_RALT:
            return Key::RightAlt;
        case SDLK_DELETE:
            return Key::Delete;
        // A key without a counterpart gives nothing, and handle() then drops the event.
        default:
            return std::nullopt;
    }
}

}  // namespace

// The size is handed over before the listener is registered, so Input knows its screen before the
// first event; later changes arrive through SDL_WINDOWEVENT_SIZE_CHANGED. The listener captures
// this, so the object must stay at one address and needs listenerId_ to unregister.
WindowInput::WindowInput(Window& window, Input& input, Log& log)
    : window_(window), input_(input), controllers_(std::make_unique<ControllerInput>(input, log)) {
    input_.setScreenSize(window_.drawableSize());
    listenerId_ = window_.addEventListener([this](const SDL_Event& e) { handle(e); });
    openAccelerometer();
}

// The order matters: first no more events can reach handle(), then the sensor is closed, and only
// then does its subsystem go. SDL counts subsystem starts, so the quit must match one successful
// SDL_InitSubSystem.
WindowInput::~WindowInput() {
    window_.removeEventListener(listenerId_);
    if (sensor_) SDL_SensorClose(sensor_);
    if (sensorStarted_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

// Takes the first accelerometer that opens. On any failure sensor_ stays null, which is what
// hasAccelerometer() and the sensor branch of handle() test.
void WindowInput::openAccelerometer() {
    // Desktops have none; a phone's is the tilt the game steers by.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    // Set as soon as the subsystem runs, even if no accelerometer turns up, so that the destructor
    // still balances the start.
    sensorStarted_ = true;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            sensor_ = SDL_SensorOpen(i);
            if (sensor_) return;
        }
    }
}

// Scales first, then flips y against the drawable's height. With an 800x600 window on a 1600x1200
// drawable, the point (100, 50) scales to (200, 100) and comes out as (200, 1100).
glm::vec2 WindowInput::toPixels(glm::vec2 points, glm::ivec2 windowPoints,
                                glm::ivec2 drawablePixels) {
    // The lower bound of 1 keeps a window that reports a zero size from causing a division by
    // zero.
    const glm::vec2 scale =
        glm::vec2(drawablePixels) / glm::max(glm::vec2(windowPoints), glm::vec2(1.0f));
    const glm::vec2 pixels = points * scale;
    return {pixels.x, static_cast<float>(drawablePixels.y) - pixels.y};
}

// fingerUsed_ alone tells whether a slot is live; fingers_ keeps the old id after a release.
int WindowInput::fingersDown() const {
    int n = 0;
    for (bool used : fingerUsed_) n += used ? 1 : 0;
    return n;
}

// Looks for the id among the live slots first, even when claiming, so a second press event for a
// finger already down keeps its slot instead of taking another. Returns -1 when there is no slot
// to give.
int WindowInput::fingerSlot(SDL_FingerID id, bool claim) {
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (fingerUsed_[i] && fingers_[i] == id) return static_cast<int>(i);
    }
    if (!claim) return -1;
    // The lowest free slot wins. With fingers in slots 0 and 1, lifting the first and pressing a
    // new one puts the new one in slot 0 again.
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (!fingerUsed_[i]) {
            fingerUsed_[i] = true;
            fingers_[i] = id;
            return static_cast<int>(i);
        }
    }
    return -1;  // an eleventh finger is ignored, as phones do
}

void WindowInput::handleFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
    // Only a press may claim a slot. Moves and releases of a finger that never got one return -1
    // and are ignored.
    const int slot = fingerSlot(finger.fingerId, type == SDL_FINGERDOWN);
    if (slot < 0) return;
    // SDL gives fingers in 0..1 of the window from its top-left.
    const glm::ivec2 drawable = window_.drawableSize();
    // Finger positions are already fractions of the window, so they scale straight to pixels
    // without toPixels(). Only y is flipped: 0.25 from the top of a 1200 pixel drawable becomes
    // 900 from the bottom.
    const glm::vec2 position(finger.x * static_cast<float>(drawable.x),
                             (1.0f - finger.y) * static_cast<float>(drawable.y));
    TouchPhase phase = TouchPhase::Moved;
    if (type == SDL_FINGERDOWN) phase = TouchPhase::Began;
    if (type == SDL_FINGERUP) {
        phase = TouchPhase::Ended;
        // The slot is free again before Input hears of the release, so fingersDown() no longer
        // counts this finger during injectTouch(). The local slot still holds its number, so the
        // Ended phase carries the same id as Began.
        fingerUsed_[static_cast<std::size_t>(slot)] = false;
    }
    // Input keeps id 0 for the mouse; a phone numbers its fingers from there on.
    input_.injectTouch(slot + 1, phase, position);
}

void WindowInput::handle(const SDL_Event& event) {
    // Both sizes are read anew for each event, so a resize or a change of pixel density takes
    // effect at once.
    const auto pointerAt = [&](int x, int y) {
        return toPixels(glm::vec2(static_cast<float>(x), static_cast<float>(y)), window_.size(),
                        window_.drawableSize());
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A touch screen also reports each finger as a mouse; the finger events count.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input_.injectPointerDown(pointerAt(event.button.x, event.button.y));
            } else {
                input_.injectPointerUp(pointerAt(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            input_.injectPointerMove(pointerAt(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // With reversed scrolling SDL marks the event as flipped and its sign is turned back
            // here: a flipped y of -1 is injected as +1.
            input_.injectWheel(static_cast<float>(
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event.tfinger, event.type);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The lookup uses the key's meaning in the current layout, not its place on the
            // keyboard. Repeats are not filtered: a held key calls injectKey() with true again for
            // each repeated SDL_KEYDOWN.
            if (const auto key = keyFor(event.key.keysym.sym)) {
                input_.injectKey(*key, event.type == SDL_KEYDOWN);
            }
            break;
        case SDL_SENSORUPDATE:
            // Events name a sensor by instance id, which is not the device index used to open it.
            // The null test comes first because there may be no sensor to ask.
            if (sensor_ && event.sensor.which == SDL_SensorGetInstanceID(sensor_)) {
                // SDL reads +9.8 m/s² up when the phone stands upright; the game's tilt reads
                // (0, -1, 0) there, in g.
                const glm::vec3 ms2(event.sensor.data[0], event.sensor.data[1],
                                    event.sensor.data[2]);
                // Dividing by standard gravity turns m/s² into g, and the minus makes the vector
                // point the way gravity pulls: a phone lying face up reads about (0, 0, 9.8) and
                // gives (0, 0, -1).
                input_.injectTilt(-ms2 / SDL_STANDARD_GRAVITY);
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            controllers_->handle(event);
            break;
        case SDL_WINDOWEVENT:
            // SDL sends this for every change of size, whether the user or the program made it.
            // The event carries points, so the size in pixels is asked of the window instead.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                input_.setScreenSize(window_.drawableSize());
            }
            break;
        default:
            break;
    }
}

}  // namespace lr
