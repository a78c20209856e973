#pragma once

#include <SDL.h>

#include <array>
#include <filesystem>
#include <vector>

namespace lr {

class Input;
class Log;

/// Game controllers through SDL's game-controller layer, so any pad in SDL's mapping
/// database (or in a mappings file the player adds) reads as the same buttons: the D-pad and
/// the left stick become the Pad direction keys, A, B, X, Y, Start and Back their Pad keys.
/// Pads are opened as they are plugged in and closed as they go; an unplug is told to Input,
/// which lets a run pause.
///
/// Button and axis events are taken from any controller id, so events pushed onto SDL's queue
/// (tests) travel the same path as a real pad's.
class ControllerInput {
public:
    ControllerInput(Input& input, Log& log);
    ~ControllerInput();
    ControllerInput(const ControllerInput&) = delete;
    ControllerInput& operator=(const ControllerInput&) = delete;

    /// Adds the mappings in an SDL "gamecontrollerdb.txt" file; a missing file is fine, a
    /// bad one is a log line. Returns the mappings added.
    int addMappings(const std::filesystem::path& file);
    void handle(const SDL_Event& event);
    int open() const { return static_cast<int>(pads_.size()); }

private:
    // A stick past this share of its travel is pushed that way; back under the second, let go.
    static constexpr int kStickPressed = 16000;
    static constexpr int kStickReleased = 8000;

    void plugged(int deviceIndex);
    void unplugged(SDL_JoystickID id);
    void stick(Uint8 axis, Sint16 value);

    Input& input_;
    Log& log_;
    bool started_ = false;
    std::vector<SDL_GameController*> pads_;
    // Which way the left stick holds now, per axis: -1, 0 or 1.
    std::array<int, 2> stickHeld_{};
};

}  // namespace lr
