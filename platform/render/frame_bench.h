#pragma once

#include <string>
#include <vector>

namespace lr {

class Engine;
class Window;

/// --bench-frames N: runs N engine frames back to back, as fast as they go, and reports the
/// real time each took (scene, interface, readback-free swap). Each frame advances the game
/// by one virtual 1/60 s, so the scene plays as it would at 60 fps.
class FrameBench {
public:
    struct Result {
        int frames = 0;
        double medianMs = 0;
        double p99Ms = 0;
        double meanMs = 0;
        double worstMs = 0;
    };

    /// Stops early if the window (when given) is asked to close.
    static Result run(Engine& engine, int frames, const Window* window = nullptr);
    /// Percentiles of frame times in milliseconds (nearest-rank). Empty input gives zeros.
    static Result summarise(std::vector<double> frameMs);
    /// "bench-frames: 600 frames, median 3.10 ms (322.6 fps), p99 5.02 ms, ..."
    static std::string format(const Result& result);
};

}  // namespace lr
