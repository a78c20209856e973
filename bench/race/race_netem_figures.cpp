// The figures of races run by scripts/race-netem: for each race folder, one line of how it
// went, then the closing line that starts with "races finished". A race folder holds one
// folder per game with the game's printed output (out.txt, its --summary line last) and its
// --race-trace (trace.txt).
// Usage: race_netem_figures RACE_FOLDER...
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/race/race_figures.h"

namespace {

namespace fs = std::filesystem;

lr::bench::RaceRun readRace(const fs::path& folder) {
    lr::bench::RaceRun race;
    std::vector<fs::path> games;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        if (e.is_directory()) games.push_back(e.path());
    std::sort(games.begin(), games.end());
    for (const fs::path& game : games) {
        std::ifstream trace(game / "trace.txt");
        race.traces.push_back(lr::bench::readTrace(trace));
        std::ifstream out(game / "out.txt");
        std::ostringstream text;
        text << out.rdbuf();
        race.outcomes.push_back(lr::bench::readOutcome(text.str()));
    }
    return race;
}

void printRace(const fs::path& folder, const lr::bench::RaceRun& race) {
    const lr::bench::RaceVerdict v = lr::bench::judge(race);
    std::string games;
    for (const lr::bench::GameOutcome& g : race.outcomes) {
        games += !g.summary         ? " no-summary"
                 : g.connectionLost ? " connection-lost"
                 : g.raced          ? " " + g.kind
                                    : " no-race";
    }
    std::printf(
        "%s:%s; %s; drawn error at most %.2f (%.2f while racing, p50 %.2f, p99 %.2f; along "
        "the ground p99 %.2f, height p99 %.2f) over %zu samples%s\n",
        folder.filename().c_str(), games.c_str(),
        v.finished ? "finished" : (v.failedOnEverySide ? "failed on every side" : "open"),
        static_cast<double>(v.drawn.largest), static_cast<double>(v.drawn.largestRacing),
        static_cast<double>(lr::bench::percentile(v.drawn.distances, 50)),
        static_cast<double>(lr::bench::percentile(v.drawn.distances, 99)),
        static_cast<double>(lr::bench::percentile(v.drawn.alongGround, 99)),
        static_cast<double>(lr::bench::percentile(v.drawn.height, 99)), v.drawn.distances.size(),
        v.finished ? (v.placesAgree ? "; places agree" : "; places DIFFER") : "");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: race_netem_figures RACE_FOLDER...\n", stderr);
        return 2;
    }
    std::vector<lr::bench::RaceRun> races;
    for (int i = 1; i < argc; ++i) {
        races.push_back(readRace(argv[i]));
        printRace(argv[i], races.back());
    }
    std::printf("%s\n", lr::bench::figuresLine(races).c_str());
    return 0;
}
