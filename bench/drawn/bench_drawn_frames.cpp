// Drawn frame times of the run scenes and every menu at both screen shapes, as the game draws
// them: runs the game program with --bench-frames for each scene at 1280x720 and 720x1280, each
// in a fresh data folder, and prints the median and the 99th percentile of its frames. Run it
// under xvfb-run -a -s "-screen 0 1920x1280x24"; for the phone-class figure on two software
// cores: LP_NUM_THREADS=2 taskset -c 0,1 build/bench/bench_drawn_frames.
//
// Usage: bench_drawn_frames [--frames N] [--runs R] [--scale PERCENT] [--binary PATH]... [SCENE]...
// With several --binary, each case runs every binary in turn, R times over, so two builds are
// compared under the same load; figures are the medians over the runs. --scale draws the 3D
// view at that share of the window, as the settings page sets it (the interface stays full
// size); without it the view is full size, since --bench-frames leaves the automatic scale's
// governor without frame times.
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game_settings.h"
#include "platform/core/log.h"
#include "platform/store/key_value_store.h"

namespace {

namespace fs = std::filesystem;

struct SceneCase {
    const char* scene;
    const char* flags;  ///< what the scene needs to show what a player sees
};

// The runs ride with the autopilot, or the rider would crash at the first block and the
// frames would be the result page's. Menus stand untouched. Splash goes on to Menu by itself.
const SceneCase kCases[] = {
    {"Splash", ""},
    {"Menu", ""},
    {"Upgrade", ""},
    {"LevelMenu", ""},
    {"LevelEditor", ""},
    {"TGame_singleplayer", "--autoplay"},
    {"StraightCourse", "--autoplay"},
};

const char* const kShapes[] = {"1280x720", "720x1280"};

struct Figures {
    double medianMs = -1;
    double p99Ms = -1;
    /// The game's processor time (all its threads, start-up included) over its frames: less
    /// at the mercy of other programs on a busy machine than the frame times are.
    double cpuMsPerFrame = -1;
};

double childCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The game's own line: "bench-frames: 600 frames, median 3.10 ms (322.6 fps), p99 5.02 ms, ...".
Figures parse(const std::string& line) {
    Figures f;
    const std::size_t median = line.find("median ");
    const std::size_t p99 = line.find("p99 ");
    if (line.find("bench-frames:") == std::string::npos || median == std::string::npos ||
        p99 == std::string::npos)
        return f;
    f.medianMs = std::atof(line.c_str() + median + 7);
    f.p99Ms = std::atof(line.c_str() + p99 + 4);
    return f;
}

Figures runOnce(const std::string& binary, const SceneCase& c, const char* shape, int frames,
                int scale) {
    std::string pattern = (fs::temp_directory_path() / "lr-bench-drawn-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    if (scale > 0) {
        lr::Log log;
        lr::KeyValueStore(lr::KeyValueStore::fileIn(pattern), log)
            .setInt(lr::GameSettings::RenderScaleKey, scale);
    }
    const std::string command = binary + " --seed 7 --data-dir " + pattern + " --scene " + c.scene +
                                " --window " + shape + " " + c.flags + " --bench-frames " +
                                std::to_string(frames) + " 2>/dev/null";
    Figures f;
    const double cpuBefore = childCpuMs();
    if (FILE* out = popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, out)) {
            const Figures line = parse(buffer);
            if (line.medianMs >= 0) f = line;
        }
        pclose(out);
    }
    if (f.medianMs >= 0) f.cpuMsPerFrame = (childCpuMs() - cpuBefore) / frames;
    std::error_code ec;
    fs::remove_all(pattern, ec);
    return f;
}

double median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 600;
    int runs = 1;
    int scale = 0;
    std::vector<std::string> binaries;
    std::vector<std::string> scenes;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--scale" && i + 1 < argc) {
            scale = std::clamp(std::atoi(argv[++i]), lr::GameSettings::kLowestScale, 100);
        } else if (arg == "--binary" && i + 1 < argc) {
            binaries.push_back(argv[++i]);
        } else {
            scenes.push_back(arg);
        }
    }
    if (binaries.empty()) binaries.push_back(LANERIDER_BINARY);
    if (!std::getenv("DISPLAY")) {
        std::printf("bench_drawn_frames: no display (run under xvfb-run -a)\n");
        return 1;
    }
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf(
        "bench_drawn_frames: %d frames a run, %d run(s) a case, 3D view at %d%%, "
        "LP_NUM_THREADS=%s\n",
        frames, runs, scale ? scale : 100, threads ? threads : "(driver's choice)");
    for (std::size_t b = 0; b < binaries.size(); ++b)
        std::printf("  [%zu] %s\n", b, binaries[b].c_str());
    for (const SceneCase& c : kCases) {
        if (!scenes.empty() && std::find(scenes.begin(), scenes.end(), c.scene) == scenes.end())
            continue;
        for (const char* shape : kShapes) {
            std::vector<std::vector<double>> medians(binaries.size()), p99s(binaries.size()),
                cpus(binaries.size());
            for (int r = 0; r < runs; ++r) {
                for (std::size_t b = 0; b < binaries.size(); ++b) {
                    const Figures f = runOnce(binaries[b], c, shape, frames, scale);
                    if (f.medianMs < 0) continue;
                    medians[b].push_back(f.medianMs);
                    p99s[b].push_back(f.p99Ms);
                    cpus[b].push_back(f.cpuMsPerFrame);
                }
            }
            for (std::size_t b = 0; b < binaries.size(); ++b) {
                if (medians[b].empty()) {
                    std::printf("%-20s %-9s [%zu] no figure (the game did not run)\n", c.scene,
                                shape, b);
                    continue;
                }
                std::printf("%-20s %-9s [%zu] median %6.2f ms  p99 %6.2f ms  cpu %6.2f ms/frame\n",
                            c.scene, shape, b, median(medians[b]), median(p99s[b]),
                            median(cpus[b]));
            }
        }
    }
    return 0;
}
