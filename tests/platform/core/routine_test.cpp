/*
 * Tests coroutines that a component starts under a name and the engine resumes as frames pass.
 * Waiter has a routine for each kind of wait and leaves traces in its public fields, which the
 * tests compare after running frames.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace lr {
namespace {

class Waiter : public Component {
public:
    Routine gameSeconds(double s) {
        steps.push_back("begin");
        co_await WaitForSeconds{s};
        steps.push_back("game");
    }
    Routine realSeconds(double s) {
        co_await WaitForSecondsRealtime{s};
        steps.push_back("real");
    }
    Routine frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Suspends before counting, so starting the routine counts nothing and n frames are
            // needed to reach n.
            co_await NextFrame{};
            ++framesSeen;
        }
    }
    Routine endOfFrame() {
        co_await EndOfFrame{};
        endFrame = time().frameCount;
    }
    Routine until(const bool* flag) {
        // The condition copies the pointer, not the bool, so the flag must stay alive as long as
        // the routine waits.
        co_await WaitUntil{[flag] { return *flag; }};
        steps.push_back("until");
    }
    Routine stopsItself() {
        co_await NextFrame{};
        // The name has to match the one given to startRoutine.
        stopRoutine("self");
        steps.push_back("after-stop");  // still runs to its next wait
        co_await NextFrame{};
        steps.push_back("never");
    }

    std::vector<std::string> steps;
    int framesSeen = 0;
    std::uint64_t endFrame = 0;
};

struct Routines : ::testing::Test {
    Engine engine;
    // Initialised from engine, which must therefore be declared first.
    Waiter& w = engine.createObject("w").addComponent<Waiter>();
};

TEST_F(Routines, RunAtOnceToTheirFirstWait) {
    w.startRoutine("g", w.gameSeconds(1));
    EXPECT_EQ(w.steps, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(w.isRoutineRunning("g"));
    engine.runFor(1.02);
    EXPECT_EQ(w.steps, (std::vector<std::string>{"begin", "game"}));
    EXPECT_FALSE(w.isRoutineRunning("g"));
}

TEST_F(Routines, GameSecondsFreezeAtTimeScaleZeroButRealSecondsGoOn) {
    w.startRoutine("g", w.gameSeconds(0.5));
    w.startRoutine("r", w.realSeconds(0.5));
    engine.setTimeScale(0);
    // One real second passes, twice the wait, while game time does not move.
    engine.runFor(1.0);
    EXPECT_EQ(w.steps, (std::vector<std::string>{"begin", "real"}));
}

TEST_F(Routines, NextFrameResumesOncePerFrameAndEndOfFrameInTheSameFrame) {
    w.startRoutine("f", w.frames(3));
    engine.frame(1.0 / 60);
    EXPECT_EQ(w.framesSeen, 1);
    // Five more frames, though the routine needs only two: the count must stop at 3.
    engine.runFor(5.0 / 60);
    EXPECT_EQ(w.framesSeen, 3);
    const std::uint64_t now = engine.time().frameCount;
    w.startRoutine("e", w.endOfFrame());
    engine.frame(1.0 / 60);
    // Started between frames, the routine resumes within the very next frame, not one later.
    EXPECT_EQ(w.endFrame, now + 1);
}

TEST_F(Routines, StoppedByNameIncludingFromInsideAndByTheirComponentsEnd) {
    bool flag = false;
    w.startRoutine("u", w.until(&flag));
    w.stopRoutine("u");
    // Raised only after the stop; a routine still waiting would now write "until".
    flag = true;
    engine.runFor(0.1);
    EXPECT_TRUE(w.steps.empty());

    w.startRoutine("self", w.stopsItself());
    engine.runFor(0.1);
    EXPECT_EQ(w.steps, (std::vector<std::string>{"after-stop"}));

    w.startRoutine("g", w.gameSeconds(0.1));
    engine.destroy(w.gameObject());
    engine.runFor(0.5);
    // The component behind w is gone by now, so the engine is asked instead.
    EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(Routines, DeactivatingTheObjectStopsThem) {
    w.startRoutine("g", w.gameSeconds(0.1));
    w.gameObject().setActive(false);
    // No frame runs in between: deactivation alone ends the routine, and reactivation does not
    // revive it.
    w.gameObject().setActive(true);
    engine.runFor(0.5);
    EXPECT_EQ(w.steps, (std::vector<std::string>{"begin"}));
}

}  // namespace
}  // namespace lr
