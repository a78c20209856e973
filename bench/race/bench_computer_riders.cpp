// How the computer riders' difficulties ride: races of the game against three computer riders,
// headless on the virtual clock, the autopilot riding the player's rider (a player who rides
// cleanly), for each difficulty and a run of seeds. Prints, per difficulty, how often the
// player won, its mean place, and how far the computer riders got and how often they fell.
// Usage: bench_computer_riders [seeds per difficulty, default 8] [folder to keep each race's
// log in, as DIFFICULTY-SEED/lanerider.log]
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game/game_app.h"
#include "race/race_record.h"
#include "race/race_room_flow.h"

namespace {

namespace fs = std::filesystem;

struct Figures {
    int races = 0, wins = 0, placeSum = 0, computerRiders = 0, computerCrashes = 0;
    double computerDistance = 0;
};

void raceOnce(lr::RaceDifficulty difficulty, std::uint64_t seed, Figures& f, const fs::path& keepIn,
              const char* name) {
    std::string pattern = (fs::temp_directory_path() / "lr-bench-race-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    const fs::path dir = pattern;
    lr::GameOptions o;
    o.headless = true;
    o.autoplay = true;
    o.seconds = 100;
    o.seed = seed;
    o.dataDir = dir;
    o.config = dir / "none.json";
    o.race = "ai";
    lr::RaceRoomFlow::difficulty = difficulty;
    lr::RaceRecord::last() = lr::RaceRecord{};
    {
        lr::GameApp app(o);
        app.run();
    }
    const lr::RaceRecord& r = lr::RaceRecord::last();
    if (r.ran) {
        ++f.races;
        for (const auto& rider : r.riders) {
            if (rider.name.rfind("Computer", 0) == 0) {
                ++f.computerRiders;
                f.computerDistance += rider.distance;
            } else {
                f.placeSum += rider.place;
                if (rider.place == 1) ++f.wins;
            }
        }
        f.computerCrashes += r.computerCrashes;
    }
    std::error_code ec;
    if (!keepIn.empty()) {
        const fs::path kept = keepIn / (std::string(name) + "-" + std::to_string(seed));
        fs::create_directories(kept, ec);
        fs::copy_file(dir / "lanerider.log", kept / "lanerider.log",
                      fs::copy_options::overwrite_existing, ec);
    }
    fs::remove_all(dir, ec);
}

}  // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 8;
    const fs::path keepIn = argc > 2 ? fs::path(argv[2]) : fs::path();
    const std::pair<lr::RaceDifficulty, const char*> levels[] = {
        {lr::RaceDifficulty::Easy, "easy"},
        {lr::RaceDifficulty::Normal, "normal"},
        {lr::RaceDifficulty::Hard, "hard"},
    };
    for (const auto& [difficulty, name] : levels) {
        Figures f;
        for (int s = 1; s <= seeds; ++s)
            raceOnce(difficulty, static_cast<std::uint64_t>(s), f, keepIn, name);
        if (f.races == 0) {
            std::printf("%-6s no race finished\n", name);
            continue;
        }
        std::printf(
            "%-6s player won %d of %d, mean place %.2f; computer riders: mean distance %.0f m, "
            "%.1f falls a race each\n",
            name, f.wins, f.races, static_cast<double>(f.placeSum) / f.races,
            f.computerDistance / std::max(1, f.computerRiders),
            static_cast<double>(f.computerCrashes) / std::max(1, f.computerRiders));
    }
    return 0;
}
