/*
 * Plays the swipe tutorial with injected touches on a small run. After a first stretch of riding
 * the controller stops the rider, shows a hint and waits for the matching swipe, which frees the
 * rider until the next hint. HelpController keeps its progress in static members, HelpIndex and
 * isHelpOn, while the store remembers that the tutorial was finished. The tests cover the full
 * sequence, a swipe seen only on release, the cases where no tutorial starts, and leaving part
 * way.
 */
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "game/run_choice.h"
#include "game/saved_keys.h"
#include "runner/help_controller.h"
#include "runner/player.h"
#include "tests/runner/player/run_fixture.h"

namespace lr::test {
namespace {

/// A run with the tutorial's controller and its four hints, on a fresh store unless told.
class TutorialTest : public RunTest {
protected:
    void startRun() {
        GameObject& o = engine.createObject("HelpController");
        {
            // The links are set before the controller wakes, as a scene builder sets them.
            Engine::BuildScope scope(engine);
            HelpController& help = o.addComponent<HelpController>();
            // This order gives the hints their numbers in shownHint(): 1 jump, 2 slide, 3 right, 4
            // left. The first entry spells out std::pair so that the type of the list can be
            // deduced for the others.
            for (auto [field, name] : {std::pair{&HelpController::helpJump, "helpJump"},
                                       {&HelpController::helpSlide, "helpSlide"},
                                       {&HelpController::helpRight, "helpRight"},
                                       {&HelpController::helpLeft, "helpLeft"}}) {
                GameObject& hint = engine.createObject(name);
                hint.transform().setParent(&o.transform(), false);
                hints.push_back(&hint);
                help.*field = hint;
            }
        }
        rider = &spawnRider();
    }

    /// A finger drag over a few frames, as a player swipes.
    void drag(glm::vec2 by) {
        // Each phase gets its own frame so that the controller sees the movement: a swipe of 80 is
        // read at 40, then at 80, before the finger lifts.
        const glm::vec2 from(640, 360);
        input.injectTouch(3, TouchPhase::Began, from);
        frames(1);
        input.injectTouch(3, TouchPhase::Moved, from + by * 0.5f);
        frames(1);
        input.injectTouch(3, TouchPhase::Moved, from + by);
        frames(1);
        input.injectTouch(3, TouchPhase::Ended, from + by);
        frames(1);
    }
    /// Begins and lifts with nothing seen between: crosses the threshold only on release.
    void flick(glm::vec2 by) {
        const glm::vec2 from(640, 360);
        input.injectTouch(3, TouchPhase::Began, from);
        frames(1);
        input.injectTouch(3, TouchPhase::Ended, from + by);
        frames(1);
    }
    // Gives the number of the one active hint counted from 1, 0 when none is active and -1 when
    // several are.
    int shownHint() const {
        int shown = 0;
        for (std::size_t i = 0; i < hints.size(); ++i) {
            // With hints 2 and 4 active, `shown` goes from 2 to -1. Since -1 is not zero, further
            // active hints keep it at -1.
            if (hints[i]->activeSelf()) shown = shown ? -1 : static_cast<int>(i) + 1;
        }
        return shown;
    }
    bool helpStored() { return store().hasKey(SavedKeys::HelpShownKey); }

    // Plain pointers to objects made by the engine; startRun() fills them, so shownHint() gives 0
    // for a test that has not called it.
    std::vector<GameObject*> hints;
    Player* rider = nullptr;
};

constexpr glm::vec2 kUp{0, 80}, kDown{0, -80}, kRight{80, 0}, kLeft{-80, 0};

TEST_F(TutorialTest, FourStepsEachWaitForTheirSwipeAndOnlyTheLastStoresHelpshown) {
    startRun();
    EXPECT_TRUE(HelpController::isHelpOn);
    EXPECT_EQ(shownHint(), 0);
    // Stops 0.2 seconds short of the first hint; the 0.3 seconds run next end 0.1 past it, which
    // pins the moment from both sides.
    runFor(HelpController::kFirstHintSeconds - 0.2);
    EXPECT_FALSE(rider->Isstop);
    runFor(0.3);
    EXPECT_TRUE(rider->Isstop) << "nine seconds in, the rider stops for the first hint";
    EXPECT_EQ(shownHint(), 1);
    // The first hint is up, yet the index stays 0 for about another second. Swipes count only from
    // index 1, so the drag made here must leave the rider stopped.
    EXPECT_EQ(HelpController::HelpIndex, 0);
    drag(kUp);
    EXPECT_TRUE(rider->Isstop) << "in the second before step 1 no gesture counts";
    runFor(1.0);
    ASSERT_EQ(HelpController::HelpIndex, 1);

    struct Step {
        glm::vec2 wrong, right;
        int nextHint;
    };
    // `nextHint` is the hint showing once the next stop has come, with 0 after the last step. The
    // wrong swipe in step 2 goes left, which would take the rider from lane 1 to lane 0 if it were
    // let through.
    const Step steps[] = {{kDown, kUp, 2}, {kLeft, kDown, 3}, {kUp, kRight, 4}, {kUp, kLeft, 0}};
    int expectedLane = 1;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        const int lane = rider->Index;
        drag(steps[i].wrong);
        EXPECT_TRUE(rider->Isstop) << "a wrong swipe does nothing";
        EXPECT_EQ(rider->Index, lane);
        drag(steps[i].right);
        EXPECT_FALSE(rider->Isstop) << "the right one lets the rider go";
        // Jumping and sliding leave the rider in lane 1; the third step takes it right to lane 2
        // and the fourth left to lane 1 again.
        if (i == 2) expectedLane = 2;
        if (i == 3) expectedLane = 1;
        EXPECT_EQ(rider->Index, expectedLane) << "and moves it";
        if (i < 3) {
            EXPECT_FALSE(helpStored());
            // Just past the 0.8 seconds between hints. After the first step (i = 0) the index has
            // then reached 2.
            runFor(0.85);
            EXPECT_TRUE(rider->Isstop) << "0.8 s later it stops for the next hint";
            EXPECT_EQ(HelpController::HelpIndex, i + 2);
        }
        EXPECT_EQ(shownHint(), steps[i].nextHint);
    }
    EXPECT_FALSE(HelpController::isHelpOn);
    EXPECT_EQ(store().getText(SavedKeys::HelpShownKey), "true");
    runFor(2.0);
    EXPECT_FALSE(rider->Isstop) << "no more stops";
}

TEST_F(TutorialTest, AFlickSeenOnlyAsItLiftsMovesTheRiderPastTheGate) {
    startRun();
    // The extra 1.2 seconds cover the one-second wait after the hint appears, so step 1 is already
    // listening.
    runFor(HelpController::kFirstHintSeconds + 1.2);
    ASSERT_EQ(HelpController::HelpIndex, 1);
    flick(kRight);
    EXPECT_EQ(rider->Index, 2) << "the release reading is not gated";
    EXPECT_TRUE(rider->Isstop) << "and does not count as the awaited swipe";
    EXPECT_EQ(HelpController::HelpIndex, 1);
}

TEST_F(TutorialTest, NoTutorialOnceShownNorInRaces) {
    struct Case {
        const char* name;
        bool stored;
        bool race;
    };
    for (const Case& c : {Case{"finished before", true, false}, Case{"a race", false, true},
                          Case{"a race after it was shown", true, true}}) {
        SCOPED_TRACE(c.name);
        if (c.stored) store().setText(SavedKeys::HelpShownKey, "true");
        RunChoice::Ismultiplayer = c.race;
        GameObject& o = engine.createObject("HelpController");
        o.addComponent<HelpController>();
        frames(1);
        EXPECT_FALSE(HelpController::isHelpOn);
        // One frame is too short to see a hint come up, so the test asks whether the delayed call
        // was scheduled at all.
        EXPECT_FALSE(o.getComponent<HelpController>()->isInvoking("StartShowingHelp"));
        engine.destroy(o);
        frames(1);
        // The three cases share one store, so a flag left by one would also keep the tutorial off
        // in the next.
        store().deleteKey(SavedKeys::HelpShownKey);
    }
    // This choice is static and would turn later tests' runs into races.
    RunChoice::Ismultiplayer = false;
}

TEST_F(TutorialTest, LeavingHalfWayLeavesHelpshownMissingAndFreesTheNextScenesSwipes) {
    startRun();
    runFor(HelpController::kFirstHintSeconds + 1.2);
    // The right swipe finishes step 1, but the index stays 1 until the next stop 0.8 seconds
    // later. The scene is thus left between two steps.
    drag(kUp);
    ASSERT_EQ(HelpController::HelpIndex, 1);
    engine.destroy(*engine.find("HelpController"));
    frames(1);
    EXPECT_FALSE(helpStored());
    // The flag is static and outlives the destroyed controller, so it has to be cleared on the way
    // out or the next scene would still be in tutorial mode.
    EXPECT_FALSE(HelpController::isHelpOn);
}

}  // namespace
}  // namespace lr::test
