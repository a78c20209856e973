// Time from start to the first frame with content, as the game itself measures it (from the
// moment the program starts building the game to the end of the first frame in which a camera
// drew something, or headless the first frame run with a scene built), for the start-up scene
// and for the run scene, headless and drawn. Each case runs the real game program several
// times with a fresh data folder and prints the median and the fastest. Drawn cases need a
// display: run under xvfb-run -a -s "-screen 0 1920x1280x24"; without one they are skipped.
// Usage: bench_startup [runs per case, default 5]
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The game's own line: "first frame with content: 123.4 ms after start (drawn, Splash)".
constexpr const char* kMarker = "first frame with content: ";

double firstContentMs(const fs::path& log) {
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t at = line.find(kMarker);
        if (at != std::string::npos)
            return std::atof(line.c_str() + at + std::string(kMarker).size());
    }
    return -1;
}

double runOnce(const std::string& flags) {
    std::string pattern = (fs::temp_directory_path() / "lr-bench-start-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return -1;
    const fs::path dir = pattern;
    const std::string command = std::string(LANERIDER_BINARY) + " --seed 1 --data-dir " +
                                dir.string() + " " + flags + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    const double ms = status == 0 ? firstContentMs(dir / "lanerider.log") : -1;
    std::error_code ec;
    fs::remove_all(dir, ec);
    return ms;
}

void runCase(const char* name, const std::string& flags, int runs) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const double t = runOnce(flags);
        if (t >= 0) ms.push_back(t);
    }
    if (ms.empty()) {
        std::printf("%-34s no figure (the game did not start or wrote no start-up line)\n", name);
        return;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s median %7.1f ms, fastest %7.1f ms (%zu runs)\n", name, ms[ms.size() / 2],
                ms.front(), ms.size());
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    runCase("headless, start-up scene", "--headless --seconds 0.2", runs);
    runCase("headless, TGame_singleplayer", "--headless --seconds 0.2 --scene TGame_singleplayer",
            runs);
    if (!std::getenv("DISPLAY")) {
        std::printf("drawn cases skipped: no display (run under xvfb-run -a)\n");
        return 0;
    }
    runCase("drawn 1280x720, start-up scene", "--seconds 0.5", runs);
    runCase("drawn 1280x720, TGame_singleplayer", "--seconds 0.5 --scene TGame_singleplayer", runs);
    runCase("drawn 720x1280, start-up scene", "--seconds 0.5 --window 720x1280", runs);
    return 0;
}
