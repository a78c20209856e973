// The C heap blocks a drawn run takes once it has settled: the game program itself (the
// systems, the window, the GL renderer, the interface) rides the run scene with the autopilot
// in a window, and from the end of its first game minute every malloc, calloc, realloc and
// aligned block is counted and put down to the GL driver (Mesa, llvmpipe, LLVM, the GL
// loaders) or to everything else: the game, the engine, ImGui, Bullet, SQLite, SDL. Prints
// both per minute and per frame, then the game's own blocks by call stack. The virtual clock
// paces the frames (as --bench-frames does) so a seed rides the same run each time; --real-clock
// runs the game's own loop instead, with its frame pacer and the 3D view's automatic scale.
// Run under xvfb-run -a -s "-screen 0 1920x1280x24".
//
// Usage: bench_drawn_allocations [--seconds S, default 180] [--window WxH, default 1280x720]
//        [--seed N, default 7] [--scene NAME] [--real-clock] [--callers N, default 12]
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game/game_app.h"
#include "app/game/game_options.h"
#include "bench/drawn/malloc_origins.h"
#include "content/scenes/run_scene.h"
#include "platform/core/engine.h"
#include "platform/core/engine_system.h"

namespace {

namespace fs = std::filesystem;

constexpr double kWarmUpSeconds = 60.0;

// Turns the count on at the first frame past the warm-up minute and off at the last frame's
// start, so what the program does before and after its frames stays out. It goes in before
// every other system, so a frame's count starts before the window is polled.
class CountingWindow final : public lr::EngineSystem {
public:
    CountingWindow(const lr::Engine& engine, double seconds) : engine_(engine), seconds_(seconds) {}

    void beginFrame() override {
        const double now = engine_.time().unscaledTime;
        if (!started_ && now > kWarmUpSeconds) {
            started_ = true;
            firstFrame_ = engine_.time().frameCount;
            lr::bench::startMallocOrigins();
        }
        // The game's loop stops on the time the frame starts with, so the last frame is the
        // one that reaches the end; its start is where counting stops.
        if (started_ && !stopped_ && now + engine_.time().unscaledDeltaTime * 0.5 >= seconds_) {
            stopped_ = true;
            lastFrame_ = engine_.time().frameCount;
            lr::bench::stopMallocOrigins();
        }
    }

    bool counted() const { return started_; }
    /// The frames counted: from the first past the warm-up to the one before the last.
    long frames() const {
        return (stopped_ ? lastFrame_ : engine_.time().frameCount + 1) - firstFrame_;
    }

private:
    const lr::Engine& engine_;
    double seconds_;
    bool started_ = false;
    bool stopped_ = false;
    long firstFrame_ = 0;
    long lastFrame_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    lr::bench::prepareMallocOrigins();
    double seconds = 180;
    std::string window = "1280x720";
    std::string seed = "7";
    std::string scene = lr::kRunSceneName;
    bool realClock = false;
    int callers = 12;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--seconds" && hasValue) {
            seconds = std::atof(argv[++i]);
        } else if (arg == "--window" && hasValue) {
            window = argv[++i];
        } else if (arg == "--seed" && hasValue) {
            seed = argv[++i];
        } else if (arg == "--scene" && hasValue) {
            scene = argv[++i];
        } else if (arg == "--callers" && hasValue) {
            callers = std::atoi(argv[++i]);
        } else if (arg == "--real-clock") {
            realClock = true;
        } else {
            std::fprintf(stderr, "bench_drawn_allocations: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "bench_drawn_allocations: no display (run under xvfb-run -a)\n");
        return 1;
    }
    if (seconds <= kWarmUpSeconds) {
        std::fprintf(stderr, "bench_drawn_allocations: --seconds must pass the %.0f s warm-up\n",
                     kWarmUpSeconds);
        return 2;
    }
    std::string dir = (fs::temp_directory_path() / "lr-bench-allocations-XXXXXX").string();
    if (!mkdtemp(dir.data())) return 1;
    std::vector<std::string> args = {
        "--seed",  seed,  "--data-dir", dir,    "--config",  dir + "/none.json",
        "--scene", scene, "--window",   window, "--autoplay"};
    const long frames = static_cast<long>(seconds / lr::Engine::kVirtualFrame + 0.5);
    if (realClock) {
        args.insert(args.end(), {"--seconds", std::to_string(seconds)});
    } else {
        args.insert(args.end(), {"--bench-frames", std::to_string(frames)});
        // The frame bench runs a fixed number of frames; the window closes on the last.
        seconds = static_cast<double>(frames) * lr::Engine::kVirtualFrame;
    }
    std::string error, help;
    std::optional<lr::GameOptions> options = lr::parseGameOptions(args, error, help);
    if (!options) {
        std::fprintf(stderr, "bench_drawn_allocations: %s\n", error.c_str());
        return 2;
    }
    int status = 0;
    long countedFrames = 0;
    bool counted = false;
    {
        lr::GameApp app(std::move(*options));
        auto& counting =
            app.engine().addSystem(std::make_unique<CountingWindow>(app.engine(), seconds));
        status = app.run();
        lr::bench::stopMallocOrigins();
        counted = counting.counted();
        countedFrames = counting.frames();
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    if (!counted || countedFrames <= 0) {
        std::fprintf(stderr, "bench_drawn_allocations: the run ended inside its first minute\n");
        return 1;
    }
    const lr::bench::MallocOriginCounts c = lr::bench::mallocOriginCounts();
    const double minutes = (seconds - kWarmUpSeconds) / 60.0;
    const double perFrame = 1.0 / static_cast<double>(countedFrames);
    std::printf("bench_drawn_allocations: %s at %s, seed %s, %s, %.0f game seconds\n",
                scene.c_str(), window.c_str(), seed.c_str(),
                realClock ? "real clock" : "virtual clock", seconds);
    std::printf("counted after the first minute: %ld frames, %.2f game minutes\n", countedFrames,
                minutes);
    if (!lr::bench::kCountsMallocOrigins) {
        std::printf("(nothing counted under the sanitizers)\n");
        return status;
    }
    std::printf("blocks, all:    %9ld  (%8.1f a minute, %7.2f a frame)\n", c.total,
                static_cast<double>(c.total) / minutes, static_cast<double>(c.total) * perFrame);
    std::printf("blocks, driver: %9ld  (%8.1f a minute, %7.2f a frame)\n", c.driver,
                static_cast<double>(c.driver) / minutes, static_cast<double>(c.driver) * perFrame);
    std::printf("blocks, ours:   %9ld  (%8.1f a minute, %7.3f a frame)\n", c.ours,
                static_cast<double>(c.ours) / minutes, static_cast<double>(c.ours) * perFrame);
    if (c.ours > 0 || callers > 0) lr::bench::printOwnMallocCallers(stdout, callers, 14);
    return status;
}
