// The game as a player starts it: exit codes and terminal lines for bad flags, a second copy
// on one data folder, and disks that refuse what the game writes.
#include "tests/app/game/game_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "platform/core/log.h"
#include "platform/store/data_folder_lock.h"
#include "platform/store/key_value_store.h"
#include "tests/platform/store/small_disk.h"

namespace lr {
namespace {

namespace fs = std::filesystem;

class GameProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lr-game-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        data_ = dir_ / "data";
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string lockHolder() const {
        std::ifstream in(data_ / DataFolderLock::kFileName);
        std::string pid;
        in >> pid;
        return pid;
    }

    fs::path dir_;
    fs::path data_;
};

TEST_F(GameProcessTest, BadFlagsExitWithStatusTwoAndSayWhy) {
    const struct {
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {{"--headless", "--data-dir", ""}, "--data-dir needs a folder, not an empty name"},
        {{"--headless", "--seconds", "inf"}, "--seconds needs a number of seconds"},
        {{"--headless", "--seconds", "1e18"}, "--seconds needs a number of seconds"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[2]);
        std::string err;
        EXPECT_EQ(test::GameProcess::run(c.args, dir_, "bad" + std::to_string(n++), &err), 2);
        EXPECT_NE(err.find(c.line), std::string::npos) << err;
    }
    EXPECT_FALSE(fs::exists(data_)) << "a refused command line makes no data folder";
}

// Two copies on one folder once lost the coins of one of them: the second is turned away
// before it opens the store, and the first banks every coin.
TEST_F(GameProcessTest, SecondCopyOnOneFolderExitsAndTheFirstKeepsEveryCoin) {
    // Coins are banked when a run ends; with the clock's seed the first run sometimes lasted
    // the whole 200 s and there was nothing banked to check. Seed 7's first run ends in time.
    test::GameProcess first({"--headless", "--autoplay", "--seconds", "200", "--seed", "7",
                             "--summary", "--data-dir", data_.string()},
                            dir_, "first");
    const std::string pid = std::to_string(first.pid());
    for (int i = 0; i < 2000 && lockHolder() != pid; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(lockHolder(), pid) << "the first copy never took the folder";

    std::string err;
    const int second = test::GameProcess::run(
        {"--headless", "--autoplay", "--seconds", "200", "--data-dir", data_.string()}, dir_,
        "second", &err);
    EXPECT_EQ(second, 1);
    EXPECT_NE(err.find("Another copy of the game (process " + pid + ") is using the data folder " +
                       data_.string()),
              std::string::npos)
        << err;

    ASSERT_EQ(first.wait(), 0) << first.err();
    const auto summary = nlohmann::json::parse(first.out());
    const int coins = summary["store"].value("CoinsEarned", 0);
    EXPECT_GT(coins, 0) << "the autopilot banked no coins to check";
    Log log;
    EXPECT_EQ(KeyValueStore(KeyValueStore::fileIn(data_), log).getInt("CoinsEarned"), coins);
}

TEST_F(GameProcessTest, ScreenshotThatCannotBeWrittenExitsWithStatusOne) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "a screenshot needs a display (xvfb-run -a)";
    test::SmallDisk disk(256 * 1024);
    if (!disk.available()) GTEST_SKIP() << disk.whyNot();
    disk.fill();
    const fs::path shot = disk.root() / "shot.png";
    std::string err;
    const int code = test::GameProcess::run(
        {"--screenshot", shot.string(), "--at", "0.5", "--data-dir", data_.string()}, dir_, "shot",
        &err);
    EXPECT_EQ(code, 1) << err;
    EXPECT_NE(err.find("could not write " + shot.string()), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(shot)) << "a picture that could not be written leaves no file";
}

// A data folder on a full disk: the game reads the coins already there, says on the terminal
// why it cannot save, and the file still holds them afterwards.
TEST_F(GameProcessTest, FullDiskIsSaidOnTheTerminalAndTheStoredCoinsStay) {
    test::SmallDisk disk(1024 * 1024);
    if (!disk.available()) GTEST_SKIP() << disk.whyNot();
    const fs::path folder = disk.root() / "data";
    {
        Log log;
        KeyValueStore(KeyValueStore::fileIn(folder), log).setInt("CoinsEarned", 3219);
    }
    disk.fill();
    test::GameProcess game({"--headless", "--autoplay", "--seconds", "100", "--summary",
                            "--data-dir", folder.string()},
                           dir_, "full");
    ASSERT_EQ(game.wait(), 0) << game.err();
    EXPECT_NE(game.err().find("lanerider: Progress can't be saved: the disk is full"),
              std::string::npos)
        << game.err();
    const auto summary = nlohmann::json::parse(game.out());
    EXPECT_GE(summary["store"].value("CoinsEarned", 0), 3219);
    disk.makeRoom();
    Log log;
    EXPECT_GE(KeyValueStore(KeyValueStore::fileIn(folder), log).getInt("CoinsEarned"), 3219);
}

}  // namespace
}  // namespace lr
