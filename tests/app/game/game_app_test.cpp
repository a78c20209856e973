/*
 * Runs the whole app headless for a tenth of a second and checks which random seed it used. The
 * seed is read back from the engine after run() and compared with the log line and, in the second
 * test, with the printed summary. Each test works in its own temporary folder.
 */
#include "app/game/game_app.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/log.h"

namespace lr {
namespace {

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string name = (std::filesystem::temp_directory_path() / "lr-app-XXXXXX").string();
        path = mkdtemp(name.data());
    }
    ~TempDir() { std::filesystem::remove_all(path); }
};

// The configuration path names a file that the fresh folder does not have, so the settings of
// whoever runs the tests cannot leak in.
GameOptions headless(const TempDir& dir) {
    GameOptions o;
    o.headless = true;
    o.seconds = 0.1;
    o.dataDir = dir.path;
    o.config = dir.path / "no-config.json";
    return o;
}

bool logged(Engine& engine, const std::string& text) {
    for (const auto& line : engine.log().lines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// The same street on every launch: a run without --seed rode seed 1 each time.
TEST(GameApp, ALaunchWithoutSeedRidesTheClocksSeedAndSaysWhichSoItCanBeReplayed) {
    // Declared before the app, so it is destroyed after it: the folder is removed only once the
    // app is gone.
    TempDir dir;
    GameApp app(headless(dir));
    ASSERT_EQ(app.run(), 0);
    const std::uint64_t seed = app.engine().random().seed();
    EXPECT_NE(seed, 1u);
    // The line has to repeat the number as a --seed flag, ready to be copied for a replay.
    EXPECT_TRUE(logged(app.engine(), "seed " + std::to_string(seed) + " (from the clock; --seed " +
                                         std::to_string(seed)));
}

TEST(GameApp, AGivenSeedIsRiddenLoggedAndSummed) {
    TempDir dir;
    GameOptions o = headless(dir);
    o.seed = 77;
    o.summary = true;
    GameApp app(o);
    // Capturing has to begin before run(), which prints the summary.
    testing::internal::CaptureStdout();
    ASSERT_EQ(app.run(), 0);
    const std::string summary = testing::internal::GetCapturedStdout();
    EXPECT_EQ(app.engine().random().seed(), 77u);
    EXPECT_TRUE(logged(app.engine(), "seed 77 (from --seed)"));
    EXPECT_NE(summary.find("\"seed\":77"), std::string::npos) << summary;
}

}  // namespace
}  // namespace lr
