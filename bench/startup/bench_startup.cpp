// Time from start to the first frame with content, as the game itself measures it (from the
// kernel's start of the process, so loading libraries and static initialisation count, to the
// end of the first frame in which a camera drew something, or headless the first frame run
// with a scene built), for the start-up scene and for the run scene, headless and drawn. Each
// case runs the real game program several times with a fresh data folder and prints the
// median and the fastest. Drawn cases need a display: run under
// xvfb-run -a -s "-screen 0 1920x1280x24"; without one they are skipped.
// Usage: bench_startup [runs per case, default 5] [other game program...]
// With other programs (another build's lanerider), each run of a case runs every program in
// turn, so a before and an after see the same load, and each gets its own line.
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

double runOnce(const std::string& game, const std::string& flags) {
    std::string pattern = (fs::temp_directory_path() / "lr-bench-start-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return -1;
    const fs::path dir = pattern;
    const std::string command =
        game + " --seed 1 --data-dir " + dir.string() + " " + flags + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    const double ms = status == 0 ? firstContentMs(dir / "lanerider.log") : -1;
    std::error_code ec;
    fs::remove_all(dir, ec);
    return ms;
}

void report(const std::string& name, std::vector<double> ms) {
    if (ms.empty()) {
        std::printf("%-34s no figure (the game did not start or wrote no start-up line)\n",
                    name.c_str());
        return;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s median %7.1f ms, fastest %7.1f ms (%zu runs)\n", name.c_str(),
                ms[ms.size() / 2], ms.front(), ms.size());
}

std::vector<std::string> games;

void runCase(const char* name, const std::string& flags, int runs) {
    std::vector<std::vector<double>> ms(games.size());
    for (int i = 0; i < runs; ++i) {
        for (std::size_t g = 0; g < games.size(); ++g) {
            const double t = runOnce(games[g], flags);
            if (t >= 0) ms[g].push_back(t);
        }
    }
    for (std::size_t g = 0; g < games.size(); ++g) {
        report(games.size() == 1 ? std::string(name) : std::string(name) + " [" + games[g] + "]",
               ms[g]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    games.push_back(LANERIDER_BINARY);
    for (int i = 2; i < argc; ++i) games.push_back(argv[i]);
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
