#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/content_registry.h"
#include "content/scenes/run_scene.h"
#include "game/run_choice.h"
#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/store/key_value_store.h"
#include "platform/store/store_system.h"
#include "platform/ui/interface_system.h"
#include "progress/loading.h"
#include "runner/help_controller.h"
#include "runner/leveltarget.h"
#include "runner/player.h"

namespace lr {
namespace {

namespace fs = std::filesystem;

/// The real run scene on a fresh store, no autopilot: the test's finger plays, and taps the
/// display's buttons through the interface pass as a player's finger would.
class RunFlowTest : public ::testing::Test {
protected:
    RunFlowTest() {
        std::string pattern = (fs::temp_directory_path() / "lr-flow-XXXXXX").string();
        if (mkdtemp(pattern.data())) dataDir_ = pattern;
        engine.random().setSeed(11);
        input.setScreenSize({1280, 720});
        engine.addSystem(std::make_unique<StoreSystem>(
            std::make_unique<KeyValueStore>(KeyValueStore::fileIn(dataDir_), engine.log())));
        registerContent(engine, ContentConfig{});
        engine.loadScene(kRunSceneName);
        engine.frame(Engine::kVirtualFrame);
    }
    ~RunFlowTest() override {
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }

    KeyValueStore& store() { return progressStore(engine); }
    void seconds(double s) { engine.runFor(s); }
    void frames(int n) { engine.runFor(n * Engine::kVirtualFrame); }
    /// Frames until `done` holds, at most `limit` seconds of the virtual clock.
    template <class Fn>
    bool waitFor(Fn done, double limit) {
        const double until = engine.time().unscaledTime + limit;
        while (!done() && engine.time().unscaledTime < until) frames(1);
        return done();
    }
    void swipe(glm::vec2 by) {
        const glm::vec2 from(640, 360);
        input.injectTouch(3, TouchPhase::Began, from);
        frames(1);
        input.injectTouch(3, TouchPhase::Moved, from + by);
        frames(1);
        input.injectTouch(3, TouchPhase::Ended, from + by);
        frames(1);
    }
    /// Presses and lifts the mouse on the interface button showing `caption`.
    bool tap(const char* caption) {
        const GuiItem* item = ui.findItem(caption);
        if (!item) return false;
        const glm::vec2 at = ui.pointerPositionOf(*item);
        input.injectPointerDown(at);
        frames(1);
        input.injectPointerUp(at);
        frames(2);
        return true;
    }

    Engine engine;
    Input& input = engine.addSystem(std::make_unique<Input>());
    InterfaceSystem& ui = engine.addSystem(std::make_unique<InterfaceSystem>(engine));

private:
    std::string dataDir_;
};

TEST_F(RunFlowTest, TutorialCrashContinueSecondCrashResultPageAndReplay) {
    // The tutorial, on a fresh store: the rider stops nine seconds in and waits for each swipe.
    ASSERT_TRUE(waitFor([] { return HelpController::HelpIndex == 1; }, 12));
    Player* rider = Player::Mee;
    ASSERT_NE(rider, nullptr);
    for (const glm::vec2 by : {glm::vec2(0, 90), glm::vec2(0, -90), glm::vec2(90, 0)}) {
        const int step = HelpController::HelpIndex;
        ASSERT_TRUE(rider->Isstop);
        swipe(by);
        ASSERT_TRUE(waitFor([&] { return HelpController::HelpIndex == step + 1; }, 1.5));
    }
    swipe({-90, 0});
    EXPECT_FALSE(HelpController::isHelpOn);
    EXPECT_EQ(store().getText(SavedKeys::HelpShownKey), "true");

    // Nobody steers now: the first thing in the lane ends the run.
    ASSERT_TRUE(waitFor([&] { return rider->Iscrashed; }, 120));
    Leveltarget& hud = *Leveltarget::Mee;
    const int firstCoins = hud.Coinscount;
    frames(1);
    ASSERT_TRUE(hud.Issavemeopen);
    EXPECT_EQ(hud.timeText(), "7");
    EXPECT_EQ(hud.livesText(), "3");
    EXPECT_EQ(store().getInt(SavedKeys::CoinsKey, 0), firstCoins);
    seconds(0.8);  // the panel pops in before its buttons take presses
    ASSERT_TRUE(tap(Leveltarget::kContinueButton));
    EXPECT_EQ(store().getInt(SavedKeys::LivesKey, -1), 2);
    EXPECT_EQ(engine.timeScale(), 1);
    EXPECT_FALSE(rider->Iscrashed);
    const float zBack = rider->transform().position().z;
    seconds(1.0);
    EXPECT_GT(rider->transform().position().z, zBack + 20) << "the run goes on";

    ASSERT_TRUE(waitFor([&] { return rider->Iscrashed; }, 120));
    frames(1);
    ASSERT_TRUE(hud.Issavemeopen);
    EXPECT_EQ(hud.livesText(), "2");
    seconds(0.8);
    ASSERT_TRUE(tap(Leveltarget::kNoThanksButton));
    ASSERT_TRUE(hud.resultsShown());
    EXPECT_EQ(store().getInt(SavedKeys::CoinsKey, 0), hud.Coinscount) << "banked once";
    EXPECT_EQ(store().getInt(SavedKeys::BestScoreKey, 0), hud.lastScore());
    EXPECT_EQ(hud.resultDistanceText(), hud.distanceText());

    seconds(2.0);  // the page's pieces come in over 2.5 s; Replay is in by then
    ASSERT_TRUE(tap(Leveltarget::kReplayButton));
    EXPECT_EQ(Loading::levelName, kRunSceneName);
    EXPECT_EQ(engine.timeScale(), 1);
    ASSERT_TRUE(waitFor(
        [&] {
            const auto& v = engine.visitedScenes();
            return v.size() >= 3 && v.back() == kRunSceneName;
        },
        10));
    const auto& visited = engine.visitedScenes();
    EXPECT_EQ(visited[visited.size() - 2], "Loading");
    seconds(1.0);
    ASSERT_NE(Leveltarget::Mee, nullptr);
    EXPECT_EQ(Leveltarget::Mee->Coinscount, 0) << "a new run";
    EXPECT_FALSE(HelpController::isHelpOn) << "the tutorial is not shown twice";
    EXPECT_EQ(engine.log().contractErrors(), 0);
}

// The result page answered only the mouse: Enter now rides again and Escape goes home, and
// the arrow keys can put the focus on a button for Enter to press.
TEST_F(RunFlowTest, TheResultPageTakesTheKeyboard) {
    struct Case {
        const char* name;
        std::vector<Key> keys;
        const char* goesTo;
    };
    const Case cases[] = {
        {"Enter replays", {Key::Enter}, "Loading"},
        {"Escape goes home", {Key::Escape}, "Menu"},
        {"the focus on Home, Enter presses it", {Key::Left, Key::Enter}, "Menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The menu marks the next run a race until the game-mode screen says otherwise.
        RunChoice::Ismultiplayer = false;
        engine.loadScene(kRunSceneName);
        seconds(12);
        ASSERT_NE(Player::Mee, nullptr);
        Player::Mee->Crash();
        seconds(1.0);
        ASSERT_TRUE(tap(Leveltarget::kNoThanksButton));
        seconds(2.6);
        ASSERT_TRUE(Leveltarget::Mee->resultsShown());
        for (Key key : c.keys) {
            input.injectKey(key, true);
            frames(1);
            input.injectKey(key, false);
            frames(1);
        }
        frames(2);
        EXPECT_EQ(engine.activeScene(), c.goesTo);
        EXPECT_EQ(engine.timeScale(), 1);
    }
    EXPECT_EQ(engine.log().contractErrors(), 0);
}

// The result page always showed three stars: now they weigh the run against the best.
TEST_F(RunFlowTest, TheResultStarsWeighTheRunAgainstTheBest) {
    struct Case {
        int bestBefore;
        int stars;
    };
    for (const Case& c : {Case{0, 3}, Case{1'000'000, 1}}) {
        SCOPED_TRACE(c.bestBefore);
        store().setInt(SavedKeys::BestScoreKey, c.bestBefore);
        RunChoice::Ismultiplayer = false;
        engine.loadScene(kRunSceneName);
        seconds(12);
        ASSERT_NE(Player::Mee, nullptr);
        Player::Mee->Crash();
        seconds(1.0);
        ASSERT_TRUE(tap(Leveltarget::kNoThanksButton));
        ASSERT_TRUE(Leveltarget::Mee->resultsShown());
        EXPECT_EQ(Leveltarget::Mee->starsEarned(), c.stars);
    }
}

TEST_F(RunFlowTest, ThePauseButtonFreezesTheRunUntilResume) {
    seconds(5);
    ASSERT_TRUE(tap(Leveltarget::kPauseButton));
    EXPECT_EQ(engine.timeScale(), 0);
    const double frozenAt = engine.time().time;
    const float z = Player::Mee->transform().position().z;
    seconds(2);
    EXPECT_DOUBLE_EQ(engine.time().time, frozenAt);
    EXPECT_FLOAT_EQ(Player::Mee->transform().position().z, z);
    ASSERT_TRUE(tap(Leveltarget::kResumeButton));
    EXPECT_EQ(engine.timeScale(), 1);
    EXPECT_EQ(ui.findItem(Leveltarget::kResumeButton), nullptr) << "the panel is gone";
    seconds(1);
    EXPECT_GT(Player::Mee->transform().position().z, z);

    // The desktop's key does the same both ways.
    for (const float scaleAfter : {0.0f, 1.0f}) {
        input.injectKey(Key::P, true);
        frames(1);
        input.injectKey(Key::P, false);
        frames(1);
        EXPECT_EQ(engine.timeScale(), scaleAfter);
    }
}

}  // namespace
}  // namespace lr
