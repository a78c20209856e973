#pragma once

#include <SDL.h>

#include <array>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>

#include "platform/render/controller_input.h"

namespace lr {

class Input;
class Log;
class Window;

/// Turns the window's SDL events into the engine's Input: the mouse becomes the pointer,
/// fingers become touches (numbered from 1 like a phone's, the lowest free number first),
/// the keys the game reads become Keys (Escape is the phone's back button) and an
/// accelerometer, where SDL finds one, becomes tilt in g. Positions go from SDL's points
/// from the top-left to Input's pixels from the bottom-left. Game controllers come in
/// through ControllerInput.
///
/// Listens from construction to destruction; the Window and the Input must outlive it.
class WindowInput {
public:
    WindowInput(Window& window, Input& input, Log& log);
    ~WindowInput();
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;

    /// Fingers down right now.
    int fingersDown() const;
    bool hasAccelerometer() const { return sensor_ != nullptr; }
    ControllerInput& controllers() { return *controllers_; }

    /// Points from the top-left of a window of `windowPoints` to pixels from the bottom-left
    /// of a drawable of `drawablePixels`.
    static glm::vec2 toPixels(glm::vec2 points, glm::ivec2 windowPoints, glm::ivec2 drawablePixels);

private:
    static constexpr int kMaxFingers = 10;

    void handle(const SDL_Event& event);
    void handleFinger(const SDL_TouchFingerEvent& finger, Uint32 type);
    int fingerSlot(SDL_FingerID id, bool claim);
    void openAccelerometer();

    Window& window_;
    Input& input_;
    int listenerId_ = 0;
    std::array<SDL_FingerID, kMaxFingers> fingers_{};
    std::array<bool, kMaxFingers> fingerUsed_{};
    SDL_Sensor* sensor_ = nullptr;
    bool sensorStarted_ = false;
    std::unique_ptr<ControllerInput> controllers_;
};

}  // namespace lr
