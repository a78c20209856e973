// Whole races with the built game: two programs on our race server over loopback, one
// against computer riders, and a race whose server goes away. Each game is headless and
// ridden by the autopilot; its summary line says how the race came out.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "tests/app/game/game_process.h"
#include "tests/app/raceserver/server_runner.h"

namespace lr::test {
namespace {

namespace fs = std::filesystem;

struct Folder {
    fs::path path;
    Folder() {
        std::string name = (fs::temp_directory_path() / "lr-race-e2e-XXXXXX").string();
        path = mkdtemp(name.data());
    }
    ~Folder() { fs::remove_all(path); }
};

std::vector<std::string> raceArgs(const Folder& dir, const std::string& name,
                                  const std::vector<std::string>& race, double seconds, int seed) {
    std::vector<std::string> args = {"--headless",
                                     "--autoplay",
                                     "--summary",
                                     "--seconds",
                                     std::to_string(seconds),
                                     "--seed",
                                     std::to_string(seed),
                                     "--data-dir",
                                     (dir.path / name).string(),
                                     "--config",
                                     (dir.path / "none.json").string()};
    args.insert(args.end(), race.begin(), race.end());
    return args;
}

nlohmann::json summaryOf(const GameProcess& game) {
    const std::string out = game.out();
    const auto start = out.rfind("{\"scenes\"");
    if (start == std::string::npos) return {};
    return nlohmann::json::parse(out.substr(start), nullptr, false);
}

/// Place by rider name, as one game saw the race.
std::map<std::string, int> placesIn(const nlohmann::json& summary) {
    std::map<std::string, int> places;
    for (const auto& r : summary["race"]["riders"]) {
        std::string name = r["name"];
        if (const auto you = name.find(" (you)"); you != std::string::npos) name.erase(you);
        places[name] = r["place"];
    }
    return places;
}

// The race runs on the real clock (the other game does): about 80 s from the match.
constexpr double kRaceSeconds = 100;

// Both autopilots may cross the finish within the time a message takes (984 and 983 once):
// each game must still crown the same one and agree on every place.
TEST(RaceEndToEnd, TwoGamesRaceOneCourseAndAgreeOnThePlaces) {
    raceserver::ServerRunner server;
    Folder dir;
    const std::vector<std::string> quick = {"--race", "quick", "--race-server",
                                            "127.0.0.1:" + std::to_string(server.port())};
    GameProcess a(raceArgs(dir, "a", quick, kRaceSeconds, 5), dir.path, "a");
    GameProcess b(raceArgs(dir, "b", quick, kRaceSeconds, 6), dir.path, "b");
    ASSERT_EQ(a.wait(kRaceSeconds + 60), 0) << a.err();
    ASSERT_EQ(b.wait(60), 0) << b.err();
    const nlohmann::json sa = summaryOf(a);
    const nlohmann::json sb = summaryOf(b);
    ASSERT_TRUE(sa.contains("race")) << a.out();
    ASSERT_TRUE(sb.contains("race")) << b.out();
    EXPECT_EQ(sa["race"]["kind"], "quick") << "the games did not find each other";
    EXPECT_EQ(sb["race"]["kind"], "quick");
    ASSERT_EQ(sa["race"]["riders"].size(), 2u);
    EXPECT_EQ(placesIn(sa), placesIn(sb)) << a.out() << "\n" << b.out();
    // The winner is the one whose rider reached the finish first: its own game says so.
    const nlohmann::json& first = sa["race"]["riders"][0];
    EXPECT_TRUE(first["finished"].get<bool>());
    EXPECT_EQ(sa["race"]["dropped_messages"], 0);
    EXPECT_GT(sa["race"]["syncs"].get<int>(), 20) << "the riders' positions did not travel";
}

/// The first match of `pattern` in the log of the game in `dir`, once it is written (its
/// first group); empty after `seconds` of real time.
std::string waitForLog(const fs::path& dir, const std::regex& pattern, double seconds) {
    std::string found;
    raceserver::eventually(
        [&] {
            std::ifstream in(dir / "lanerider.log");
            const std::string text((std::istreambuf_iterator<char>(in)), {});
            std::smatch m;
            if (std::regex_search(text, m, pattern)) found = m[1];
            return !found.empty();
        },
        [] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }, seconds);
    return found;
}

// Three friends: one opens a room and invites another by name, the third types the room's
// code; all three ride the race and agree on it.
TEST(RaceEndToEnd, FriendsMeetByInvitationAndByCodeAndRaceTogether) {
    raceserver::ServerRunner server;
    Folder dir;
    const std::vector<std::string> at = {"--race-server",
                                         "127.0.0.1:" + std::to_string(server.port())};
    const auto with = [&](std::vector<std::string> race) {
        race.insert(race.end(), at.begin(), at.end());
        return race;
    };
    // Each game rides until its own time is up: the first started waits longest for the race.
    GameProcess invited(raceArgs(dir, "c", with({"--race", "invitations"}), kRaceSeconds + 20, 7),
                        dir.path, "c");
    const std::string name =
        waitForLog(dir.path / "c", std::regex("signed in as (\\w+) \\(participant"), 30);
    ASSERT_FALSE(name.empty()) << "the invited game never signed in";
    GameProcess host(raceArgs(dir, "a", with({"--race", "invite:" + name}), kRaceSeconds + 10, 5),
                     dir.path, "a");
    const std::string code = waitForLog(dir.path / "a", std::regex("friends room (\\w+) open"), 30);
    ASSERT_FALSE(code.empty()) << "the friends room never opened";
    GameProcess joiner(raceArgs(dir, "b", with({"--race", "join:" + code}), kRaceSeconds, 6),
                       dir.path, "b");
    std::vector<std::map<std::string, int>> seen;
    for (GameProcess* game : {&host, &joiner, &invited}) {
        ASSERT_EQ(game->wait(kRaceSeconds + 60), 0) << game->err();
        const nlohmann::json s = summaryOf(*game);
        ASSERT_TRUE(s.contains("race")) << game->out();
        EXPECT_EQ(s["race"]["kind"], "friends");
        EXPECT_EQ(s["race"]["riders"].size(), 3u) << game->out();
        seen.push_back(placesIn(s));
    }
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], seen[2]);
}

TEST(RaceEndToEnd, OnePlayerAgainstThreeComputerRidersNeedsNoServer) {
    Folder dir;
    GameProcess game(raceArgs(dir, "solo", {"--race", "ai"}, 120, 3), dir.path, "solo");
    ASSERT_EQ(game.wait(120), 0) << game.err();
    const nlohmann::json s = summaryOf(game);
    ASSERT_TRUE(s.contains("race")) << game.out();
    EXPECT_EQ(s["race"]["kind"], "computer");
    const auto& riders = s["race"]["riders"];
    ASSERT_EQ(riders.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(riders[static_cast<std::size_t>(i)]["place"], i + 1);
    EXPECT_TRUE(riders[0]["finished"].get<bool>());
    EXPECT_EQ(s["race"]["winner"], riders[0]["name"]);
    EXPECT_EQ(s["scenes"].back(), "TGame");
}

// A coin the rider rolls into in the frame the connection goes is one the summary would count
// and the store never bank (42 against 41 once): the counts must agree.
TEST(RaceEndToEnd, ALostConnectionMidRaceShowsTheFailureAndGoesBackToTheLobbyKeepingTheCoins) {
    auto server = std::make_unique<raceserver::ServerRunner>();
    Folder dir;
    const std::vector<std::string> quick = {"--race", "quick", "--race-server",
                                            "127.0.0.1:" + std::to_string(server->port())};
    GameProcess a(raceArgs(dir, "a", quick, 50, 5), dir.path, "a");
    GameProcess b(raceArgs(dir, "b", quick, 50, 6), dir.path, "b");
    // Well into the race (it starts some 10 s in), the server goes.
    std::this_thread::sleep_for(std::chrono::seconds(30));
    server.reset();
    ASSERT_EQ(a.wait(60), 0) << a.err();
    ASSERT_EQ(b.wait(30), 0) << b.err();
    for (const GameProcess* game : {&a, &b}) {
        const nlohmann::json s = summaryOf(*game);
        ASSERT_TRUE(s.contains("race")) << game->out();
        EXPECT_TRUE(s["race"].value("connection_lost", false)) << game->out();
        const auto& scenes = s["scenes"];
        ASSERT_GE(scenes.size(), 3u);
        EXPECT_EQ(scenes[scenes.size() - 2], "TGame");
        EXPECT_EQ(scenes.back(), "selectYourGameMode") << "not back in the lobby";
        // The coins taken before the failure are banked; the rest of the store is as it was.
        EXPECT_GT(s["store"].value("CoinsEarned", 0), 0) << game->out();
        EXPECT_EQ(s["coins"], s["store"]["CoinsEarned"]);
    }
    const std::string log = (dir.path / "a" / "lanerider.log").string();
    EXPECT_TRUE(fs::exists(log));
}

}  // namespace
}  // namespace lr::test
