// The whole headless game as `lanerider --headless --autoplay` plays it: the splash and the
// menus pressed by the menu autopilot, then run after run, each crash going back through the
// menus. Prints game seconds per wall second and per CPU second for the program's run from
// start to end (set-up, every scene load and the frames), on a fresh data folder so every
// launch plays the same flow.
// Usage: bench_flow [game seconds, default 600] [seed, default 7]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game/game_app.h"
#include "app/game/game_options.h"

namespace {

// Seconds of CPU this process has used, every thread: on a machine shared with other work
// the wall clock also counts the time others had the cores.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const std::string seconds = argc > 1 ? argv[1] : "600";
    const std::string seed = argc > 2 ? argv[2] : "7";
    std::string dir = (fs::temp_directory_path() / "lr-bench-flow-XXXXXX").string();
    if (!mkdtemp(dir.data())) return 1;
    const std::vector<std::string> args = {
        "--headless", "--autoplay", "--seconds", seconds,    "--seed",
        seed,         "--data-dir", dir,         "--config", dir + "/config.json"};
    std::string error;
    std::string help;
    std::optional<lr::GameOptions> options = lr::parseGameOptions(args, error, help);
    if (!options) {
        std::fprintf(stderr, "bench_flow: %s\n", error.c_str());
        return 2;
    }
    int status = 0;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const double cpuStart = cpuSeconds();
    {
        lr::GameApp app(std::move(*options));
        status = app.run();
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = cpuSeconds() - cpuStart;
    const double game = std::atof(seconds.c_str());
    std::printf("game seconds: %.0f, wall seconds: %.2f, game seconds per wall second: %.0f\n",
                game, wall, game / wall);
    std::printf("cpu seconds: %.2f, game seconds per cpu second: %.0f\n", cpu, game / cpu);
    std::error_code ec;
    fs::remove_all(dir, ec);
    return status;
}
