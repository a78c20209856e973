#pragma once

#include <cstdint>

namespace lr {

/// The clocks one frame sees. All times are seconds. "Game" time follows the time scale;
/// "unscaled" time is real (or virtual-clock) time and keeps going while the game is frozen.
struct GameTime {
    static constexpr float kFixedDeltaTime = 0.02f;
    /// A frame never advances game time by more than this, so a stall does not become a
    /// burst of hundreds of physics steps.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    double time = 0;          ///< game seconds since the engine started
    double unscaledTime = 0;  ///< real seconds since the engine started
    double fixedTime = 0;     ///< game time of the last fixed step
    float deltaTime = 0;      ///< game seconds of this frame (the fixed step inside FixedUpdate)
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 0;  ///< deltaTime low-pass filtered, for displays
    float fixedDeltaTime = kFixedDeltaTime;
    float timeScale = 1;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
    /// While the window has lost focus the game's time does not run.
    bool paused = false;
};

}  // namespace lr
