/*
 * Checks how scenes are loaded: at the end of a frame, at once during start-up, or in the
 * background with progress. The fixture registers two scenes whose builders each create one object
 * with a Recorder, so finding that object tells whether its scene has been built.
 */
#include <gtest/gtest.h>

#include "tests/platform/core/recorder.h"

namespace lr {
namespace {

struct Scenes : ::testing::Test {
    std::vector<std::string> calls;  // outlives the engine, whose teardown still reports
    Engine engine;

    void SetUp() override {
        engine.scenes().add(
            {"First", 0, [this](Engine& e) {
                 e.createObject("first-object").addComponent<test::Recorder>(calls, "first");
             }});
        // The trailing 4 sets how many frames loading takes to report as complete, a quarter each.
        engine.scenes().add(
            {"Second", 1,
             [this](Engine& e) {
                 e.createObject("second-object").addComponent<test::Recorder>(calls, "second");
             },
             4});
    }
};

TEST_F(Scenes, LoadHappensAtTheEndOfTheFrameAndKeepsOnlySurvivors) {
    engine.loadScene("First");
    EXPECT_EQ(engine.find("first-object"), nullptr) << "not before the frame ends";
    engine.frame(0.02);
    ASSERT_NE(engine.find("first-object"), nullptr);
    GameObject& keeper = engine.createObject("keeper");
    GameObject& child = engine.createObject("keeper-child");
    child.transform().setParent(&keeper.transform());
    // Only the keeper is marked; its child survives because it hangs below it.
    engine.dontDestroyOnLoad(keeper);

    // Loads by the index given at registration, so 1 means "Second".
    engine.loadScene(1);
    engine.frame(0.02);
    EXPECT_EQ(engine.activeScene(), "Second");
    EXPECT_EQ(engine.find("first-object"), nullptr);
    EXPECT_NE(engine.find("second-object"), nullptr);
    EXPECT_NE(engine.find("keeper/keeper-child"), nullptr);
    EXPECT_EQ(engine.visitedScenes(), (std::vector<std::string>{"First", "Second"}));
    // find() skips inactive objects too, so the recorded onDestroy is what proves that the old
    // object was really destroyed.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "first.onDestroy"), calls.end());
}

// The game's first frame was drawn before its first scene was built: a black frame at start.
TEST_F(Scenes, AStartUpLoadBuildsAtOnceSoTheFirstFrameShowsIt) {
    engine.loadSceneNow(0);
    EXPECT_NE(engine.find("first-object"), nullptr);
    EXPECT_EQ(engine.activeScene(), "First");
    EXPECT_EQ(engine.log().contractErrors(), 0);
}

// Asks for an immediate load while a frame is running. The test runs a single frame, hence a
// single contract error.
struct LoadsNowInUpdate : Component {
    void update() override { engine().loadSceneNow("Second"); }
};

TEST_F(Scenes, AStartUpLoadInsideAFrameWaitsForItsEndAndSaysSo) {
    engine.loadSceneNow("First");
    // The object can be found without running a frame because the load above was made outside one.
    engine.find("first-object")->addComponent<LoadsNowInUpdate>();
    engine.frame(0.02);
    EXPECT_EQ(engine.activeScene(), "Second") << "loaded at the frame's end";
    EXPECT_EQ(engine.log().contractErrors(), 1);
}

TEST_F(Scenes, UnknownSceneIsLoggedAndNothingChanges) {
    engine.loadScene("First");
    engine.frame(0.02);
    engine.loadScene("Nowhere");
    engine.loadScene(7);
    engine.frame(0.02);
    EXPECT_EQ(engine.activeScene(), "First");
    EXPECT_TRUE(engine.log().contains("loadScene(\"Nowhere\")"));
    EXPECT_TRUE(engine.log().contains("loadScene(7)"));
}

TEST_F(Scenes, LoadingProgressRisesOneStepAFrameAndReadsOneOnlyWhenReady) {
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        // Read before each frame, so the first value is 0 and the fifth, after four frames, is 4/4
        // = 1. Quarters are exact in binary, so the floats can be compared for equality.
        seen.push_back(engine.loadingProgress("Second"));
        engine.frame(0.02);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));
    EXPECT_EQ(engine.loadingProgress("Nowhere"), 0.0f);
}

TEST_F(Scenes, BackgroundLoadReportsOneOnlyOnceTheSceneRuns) {
    // A reference to the engine's own record, so each pass of the loop sees fresh values.
    const Engine::AsyncLoad& load = engine.loadSceneAsync("Second");
    for (int i = 0; i < 10 && !load.done; ++i) {
        const bool built = engine.find("second-object") != nullptr;
        // Progress may read 1 only if the scene's object exists, and must read 1 as soon as it
        // does.
        EXPECT_EQ(load.progress >= 1.0f, built);
        EXPECT_LE(load.progress, 1.0f);
        engine.frame(0.02);
    }
    EXPECT_TRUE(load.done);
    EXPECT_EQ(load.progress, 1.0f);
    EXPECT_NE(engine.find("second-object"), nullptr);
}

}  // namespace
}  // namespace lr
