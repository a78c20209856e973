/*
 * Runs the two scenes that hand over to another one: the relay, which waits for its target to be
 * prepared, and the timed wait. The fixture registers small stand-alone scenes in an engine and
 * steps it frame by frame, while a probe in the relay scene writes the progress it sees into the
 * fixture's vector. Both components take their destination from static fields, so these have to be
 * set before the scene is loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "progress/loading.h"
#include "progress/wait.h"

namespace lr {
namespace {

/// Notes after every update what the relay read this frame.
class RelayProbe : public Component {
public:
    std::vector<float>* seen = nullptr;
    void lateUpdate() override {
        // Looked up afresh each frame, so nothing is noted once the relay is gone.
        if (const Loading* relay = engine().findObjectOfType<Loading>())
            seen->push_back(relay->progress());
    }
};

/// An engine with a relay scene, a Wait scene and two plain targets.
class SceneFlowTest : public ::testing::Test {
protected:
    SceneFlowTest() {
        engine.scenes().add({"Loading", -1, [this](Engine& e) {
                                 e.createObject("Loading").addComponent<Loading>();
                                 e.createObject("Probe").addComponent<RelayProbe>().seen = &seen;
                             }});
        engine.scenes().add(
            {"Waiting", -1, [](Engine& e) { e.createObject("Wait").addComponent<Wait>(); }});
        // A target that takes a few frames to prepare, as the run does.
        engine.scenes().add({"Target", -1, [](Engine&) {}, 6});
        engine.scenes().add({"Menu", -1, [](Engine&) {}});
        engine.scenes().add({"MainMenu", -1, [](Engine&) {}});
        // These fields are static and outlive the fixture; without a reset one test's target would
        // leak into the next.
        Loading::levelName.clear();
        Wait::NextScene = "MainMenu";
    }
    void frame() { engine.frame(Engine::kVirtualFrame); }

    Engine engine;
    std::vector<float> seen;
};

TEST_F(SceneFlowTest, RelayLoadsOnTheFirstFrameItsTargetIsFullyPrepared) {
    Loading::levelName = "Target";
    engine.loadScene("Loading");
    frame();
    // The limit of 30 frames turns a relay that never leaves into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 30 && engine.activeScene() == "Loading"; ++i) frame();
    EXPECT_EQ(engine.activeScene(), "Target");
    ASSERT_GE(seen.size(), 2u) << "the target should take frames to prepare";
    EXPECT_EQ(seen.back(), 1.0f) << "left before the target was ready";
    // The last reading is exactly 1 and each earlier one is below it, so the relay left on the
    // very first frame that showed the target ready.
    for (std::size_t i = 0; i + 1 < seen.size(); ++i)
        EXPECT_LT(seen[i], 1.0f) << "stayed on at frame " << i << " although the target was ready";
    EXPECT_EQ(Loading::levelName, "Target") << "the target is kept for the next relay";
}

TEST_F(SceneFlowTest, RelayWithNoTargetGoesToTheMenuAndSaysSo) {
    engine.loadScene("Loading");
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(engine.activeScene(), "Menu");
    EXPECT_TRUE(engine.log().contains("Loading: no scene to go on to"));
}

TEST_F(SceneFlowTest, WaitCountsScaledGameTime) {
    struct Case {
        float timeScale;
        double seconds;
        bool movedOn;
    };
    // Scaled time decides: 0.5 s at half speed counts as 0.25 s and stays, 0.7 s counts as 0.35 s
    // and moves on, and at scale 0 even 5 s count as nothing.
    for (const Case c : {Case{1, 0.25, false}, Case{1, 0.35, true}, Case{0, 5, false},
                         Case{0.5f, 0.5, false}, Case{0.5f, 0.7, true}}) {
        SCOPED_TRACE(std::to_string(c.timeScale) + " for " + std::to_string(c.seconds) + " s");
        // The engine is shared by the cases, and the one before may have left time stopped or
        // slowed.
        engine.setTimeScale(1);
        engine.loadScene("Waiting");
        frame();
        ASSERT_EQ(engine.activeScene(), "Waiting");
        engine.setTimeScale(c.timeScale);
        engine.runFor(c.seconds);
        EXPECT_EQ(engine.activeScene(), c.movedOn ? "MainMenu" : "Waiting");
    }
}

}  // namespace
}  // namespace lr
