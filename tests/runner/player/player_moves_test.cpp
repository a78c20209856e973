/*
 * Checks how the rider answers gestures: the start sequence that holds them back, lane changes,
 * the jump, finger drags, rebound keys and sensitivity, and also the distance shown. Most tests
 * spawn a rider, skip the start sequence, send keys or touches through the input and run frames
 * until the move has played out. Lane, pose and flags are read from the rider itself, while
 * heights are followed frame by frame because a hop is over before a longer wait ends.
 */
#include <cmath>
#include <vector>

#include "game/swipe_sensitivity.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigidbody.h"
#include "runner/leveltarget.h"
#include "runner/player.h"
#include "tests/runner/player/run_fixture.h"

namespace lr::test {
namespace {

// Each look has its own animator, so the pose is read from the look worn at the moment.
int pose(const Player& p) {
    return p.anim[static_cast<std::size_t>(p.Charindexvalue)]->getInteger("AnimCount");
}

// The rider must still have its body; finishing a race takes it away.
Rigidbody& body(Player& p) {
    return *p.gameObject().getComponent<Rigidbody>();
}

// --- The start sequence -------------------------------------------------------------------

TEST_F(RunTest, StartSequenceStepsTheSpeedAndHoldsGesturesForEightSeconds) {
    Player& p = spawnRider();
    EXPECT_EQ(pose(p), Player::kPoseStart);
    EXPECT_EQ(Player::Playervelocity, kFirstSpeed);

    struct Step {
        double at;  // game seconds after the rider started
        float speed;
        bool intro;
    };
    const double started = p.Starttime;
    for (const Step& s : std::vector<Step>{
             {3.9, kFirstSpeed, true},
             {4.1, 15, true},
             {6.4, 15, true},
             {6.6, 45, true},
             {7.9, 45, true},
             {8.1, 45, false},
         }) {
        // The wait is worked out from the rider's start each time, so the frames spent on the
        // swipe at 7.9 s do not push the later checks back. The rows sit 0.1 s either side of the
        // changes at 4, 6.5 and 8 s.
        runFor(started + s.at - engine.time().time);
        EXPECT_EQ(p.speed, s.speed) << "at " << s.at << " s";
        EXPECT_EQ(Player::Playervelocity, s.speed) << "at " << s.at << " s";
        EXPECT_EQ(p.Isintro, s.intro) << "at " << s.at << " s";
        // The exact comparison holds because both sides are the same literal, never a computed
        // value.
        if (s.at == 7.9) {
            swipe(Key::Right);
            EXPECT_EQ(p.Index, 1) << "a swipe in the start sequence is ignored";
        }
    }
    EXPECT_EQ(pose(p), Player::kPoseRun);
    // The same swipe that was ignored at 7.9 s now moves the rider from the middle lane, 1, to the
    // right one.
    swipe(Key::Right);
    EXPECT_EQ(p.Index, 2);
}

// --- Lanes -----------------------------------------------------------------------------------

struct LaneCase {
    std::vector<Key> swipes;
    int index;
    float x;
};

class LaneTest : public RunTest, public ::testing::WithParamInterface<LaneCase> {};

// Lanes 0, 1 and 2 lie at x -6.5, 0 and 6.2. A second swipe right from lane 2 changes nothing, and
// D followed by Left ends in the middle again. The two seconds afterwards leave time for the
// sideways move to finish.
TEST_P(LaneTest, SwipesMoveTheRiderToTheLaneAndStopAtTheEdges) {
    Player& p = spawnRider();
    skipIntro();
    for (Key k : GetParam().swipes) swipe(k);
    runFor(2.0);
    EXPECT_EQ(p.Index, GetParam().index);
    EXPECT_NEAR(p.transform().position().x, GetParam().x, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Lanes, LaneTest,
    ::testing::Values(LaneCase{{Key::Right}, 2, 6.2f}, LaneCase{{Key::Right, Key::Right}, 2, 6.2f},
                      LaneCase{{Key::Left}, 0, -6.5f}, LaneCase{{Key::A, Key::Left}, 0, -6.5f},
                      LaneCase{{Key::D, Key::Left}, 1, 0.0f}, LaneCase{{}, 1, 0.0f}));

TEST_F(RunTest, LaneChangeOnTheGroundHopsAndLeansThenRunsAgain) {
    Player& p = spawnRider();
    skipIntro();
    ASSERT_TRUE(p.Isgrounded);
    const float groundY = p.transform().position().y;
    p.MoveLeft();
    // The lean is set within the call, so it is read before any frame has run.
    EXPECT_EQ(pose(p), Player::kPoseLeft);
    // The hop rises and falls within these frames, so the highest point is kept; the height at the
    // end would not show it.
    float highest = groundY;
    for (int i = 0; i < 20; ++i) {
        frames(1);
        highest = std::max(highest, p.transform().position().y);
    }
    EXPECT_GT(highest, groundY + 0.5f) << "the lane change hops";
    runFor(0.5);
    EXPECT_EQ(pose(p), Player::kPoseRun);
    EXPECT_TRUE(p.Isgrounded) << "it lands again";
}

TEST_F(RunTest, LaneChangeInTheAirHasNoHopNoLeanAndNoReturnPose) {
    Player& p = spawnRider();
    skipIntro();
    glm::vec3 up = p.transform().position();
    up.y = 40;
    p.transform().setPosition(up);
    // Being lifted clears Isgrounded only after physics has run, hence the frames before the
    // check.
    frames(3);
    ASSERT_FALSE(p.Isgrounded);
    const int before = pose(p);
    const float fallSpeed = body(p).velocity().y;

    p.MoveRight();
    EXPECT_EQ(p.Index, 2);
    EXPECT_EQ(pose(p), before);
    // This delayed call brings the running pose back after a lean. With no lean there must be none
    // waiting, or it would replace the pose the rider has in the air.
    EXPECT_FALSE(p.isInvoking("Revertback"));
    frames(3);
    // Velocity upwards is positive, so a faster fall is a smaller number. A hop would have raised
    // it.
    EXPECT_LT(body(p).velocity().y, fallSpeed) << "no push up: it keeps falling";
    EXPECT_GT(p.transform().position().x, 1.0f) << "it still moves sideways";
}

// --- The jump ---------------------------------------------------------------------------------

// The tutorial stopped the rider to ask for a swipe up that did nothing, and in a race the
// other screens' copy of the rider jumped on it.
TEST_F(RunTest, ASwipeUpHopsClearOfTheRoadAndShortOfWhatOnlyARampClears) {
    Player& p = spawnRider();
    skipIntro();
    ASSERT_TRUE(p.Isgrounded);
    const float groundY = p.transform().position().y;
    swipe(Key::Up);
    EXPECT_TRUE(p.Isjump);
    EXPECT_EQ(pose(p), Player::kPoseRamp);
    float highest = groundY;
    // Forty frames cover the rise and the top of the hop, and the 0.3 s after them cover the
    // landing.
    for (int i = 0; i < 40; ++i) {
        frames(1);
        highest = std::max(highest, p.transform().position().y);
    }
    EXPECT_GT(highest - groundY, 2.0f) << "a hop the player sees";
    EXPECT_LT(highest - groundY, 3.5f) << "short of a raised deck's 4 (crates 5, walls 6)";
    runFor(0.3);
    EXPECT_TRUE(p.Isgrounded) << "down within a second";
    EXPECT_FALSE(p.Isjump);
    EXPECT_EQ(pose(p), Player::kPoseRun);
}

TEST_F(RunTest, AJumpNeverStacksOnAnotherPush) {
    struct Case {
        const char* what;
        std::vector<Key> keys;  // swiped on consecutive frames after the first jump
    };
    const Case cases[] = {
        {"a second swipe up in the hop", {Key::Up}},
        {"a lane change in the hop", {Key::Right}},
        {"both", {Key::Left, Key::Up}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player& p = spawnRider();
        skipIntro();
        const float groundY = p.transform().position().y;
        p.Jump();
        // Puts the rider in the hop before the further keys come, so they meet a jump already
        // under way.
        frames(2);
        for (const Key key : c.keys) swipe(key);
        float highest = groundY;
        for (int i = 0; i < 40; ++i) {
            frames(1);
            highest = std::max(highest, p.transform().position().y);
        }
        // The limit is the one a single jump keeps, so a second push added to the first would
        // break it.
        EXPECT_LT(highest - groundY, 3.5f);
        // The old rider has to be gone before the next case spawns its own, or two of them would
        // answer the same swipes.
        engine.destroy(p.gameObject());
        frames(1);
    }
}

TEST_F(RunTest, NoJumpWhileStoppedOrBoosted) {
    Player& p = spawnRider();
    skipIntro();
    p.Isstop = true;
    p.Jump();
    EXPECT_FALSE(p.Isjump) << "stopped";
    // Cleared before the booster is set, so the second refusal can only come from the booster.
    p.Isstop = false;
    p.Isbooster = true;
    p.Jump();
    EXPECT_FALSE(p.Isjump) << "in the booster's flight";
}

// --- Finger gestures --------------------------------------------------------------------------

struct GestureCase {
    const char* what;
    // In pixels from where the finger went down, with y growing upwards: -90 is a drag down.
    glm::vec2 drag;
    bool moveFrameBetween;  // false: a flick that begins and lifts with nothing between
    int index;
    bool slides;
};

class GestureTest : public RunTest, public ::testing::WithParamInterface<GestureCase> {};

// The same finger number is used from Began to Ended, so the phases form one touch. Each phase
// gets a frame of its own. Without the Moved phase the distance is first seen as the finger lifts,
// and it must still count.
TEST_P(GestureTest, AFingerDragIsReadAsTheSwipeItsLongerSideGives) {
    const GestureCase& c = GetParam();
    Player& p = spawnRider();
    skipIntro();
    const glm::vec2 from(640, 360);
    input.injectTouch(3, TouchPhase::Began, from);
    frames(1);
    if (c.moveFrameBetween) {
        input.injectTouch(3, TouchPhase::Moved, from + c.drag);
        frames(1);
    }
    input.injectTouch(3, TouchPhase::Ended, from + c.drag);
    frames(2);
    EXPECT_EQ(p.Index, c.index) << c.what;
    EXPECT_EQ(p.Isslide, c.slides) << c.what;
}

// The threshold is passed only above 5 pixels: 5 does nothing and 5.1 changes lane. The longer
// side decides, so (20, -90) is a slide that stays in lane 1, and an even (60, 60) counts as
// sideways.
INSTANTIATE_TEST_SUITE_P(
    Fingers, GestureTest,
    ::testing::Values(GestureCase{"right", {80, 30}, true, 2, false},
                      GestureCase{"left", {-80, -30}, true, 0, false},
                      GestureCase{"down", {20, -90}, true, 1, true},
                      GestureCase{"up is a jump: no lane, no slide", {0, 90}, true, 1, false},
                      GestureCase{"a tap", {3, -4}, true, 1, false},
                      GestureCase{"five pixels are not yet a swipe", {5, 0}, true, 1, false},
                      GestureCase{"a little more is", {5.1f, 0}, true, 2, false},
                      GestureCase{"a diagonal tie is sideways", {60, 60}, true, 2, false},
                      GestureCase{"a flick seen only as it lifts", {-70, 0}, false, 0, false}));

TEST_F(RunTest, ATouchBegunInTheStartSequenceIsIgnoredForItsWholeLength) {
    Player& p = spawnRider();
    runFor(p.Starttime + 7.9 - engine.time().time);
    const glm::vec2 from(640, 360);
    input.injectTouch(3, TouchPhase::Began, from);
    frames(1);
    // Carries the held touch over the eight-second mark, so its later movement falls in a time
    // when gestures are accepted.
    runFor(0.3);
    ASSERT_FALSE(p.Isintro);
    // Ninety pixels is far beyond the threshold, so only the touch's early beginning can keep the
    // rider in lane 1.
    input.injectTouch(3, TouchPhase::Moved, from + glm::vec2(90, 0));
    frames(1);
    input.injectTouch(3, TouchPhase::Ended, from + glm::vec2(90, 0));
    frames(2);
    EXPECT_EQ(p.Index, 1);
}

// --- The distance shown ----------------------------------------------------------------------

class DistanceTest : public RunTest, public ::testing::WithParamInterface<int> {};

TEST_P(DistanceTest, DistanceStartsAtAHundredPerRiderNumberAboveTheFirst) {
    const int rider = GetParam();
    Player& p = spawnRider(rider);
    // Rider 1 starts at 0, rider 2 at 100 and rider 3 at 200.
    const int offset = 100 * (rider - 1);
    EXPECT_EQ(hud->distanceText(), std::to_string(offset));

    runFor(3.0);
    // The HUD shows a third of the way travelled, rounded up before the offset is added. With 30.3
    // units behind it, rider 2 gets 10.1, then 11, and the text reads 111.
    const float travelled = (p.transform().position().z - p.Startz) / 3.0f;
    // Makes sure the rider really moved, so the text is not compared at a standstill.
    ASSERT_GT(travelled, 5.0f);
    EXPECT_EQ(hud->distanceText(), std::to_string(static_cast<int>(std::ceil(travelled)) + offset));
}

INSTANTIATE_TEST_SUITE_P(Riders, DistanceTest, ::testing::Values(1, 2, 3));

// --- The player's keys and sensitivity --------------------------------------------------------

TEST_F(RunTest, ReboundKeysMoveTheRiderAndTheKeysTheyReplacedNoLonger) {
    Player& p = spawnRider();
    skipIntro();
    input.setBindings(
        {.left = Key::J, .right = Key::L, .jump = Key::W, .slide = Key::S, .pause = Key::Q});
    swipe(Key::Left);
    EXPECT_EQ(p.Index, 1) << "the arrow is no move once Left is bound to J";
    swipe(Key::J);
    EXPECT_EQ(p.Index, 0);
    swipe(Key::L);
    // Lets the move back to the middle finish before the slide is tried.
    runFor(1.0);
    EXPECT_EQ(p.Index, 1);
    swipe(Key::S);
    EXPECT_TRUE(p.Isslide) << "S is bound to the slide";
    // Gives the slide time to end before the next lane change.
    runFor(2.0);
    swipe(Key::A);
    EXPECT_EQ(p.Index, 0) << "A, bound to nothing, still moves left as it always did";
    swipe(Key::Q);
    runFor(1.0);
    EXPECT_EQ(p.Index, 0) << "the pause key is no swipe";
}

TEST_F(RunTest, SwipeSensitivityScalesHowFarAFingerMustGo) {
    Player& p = spawnRider();
    skipIntro();
    const auto drag = [&](float pixels) {
        const glm::vec2 from(640, 360);
        input.injectTouch(3, TouchPhase::Began, from);
        frames(1);
        input.injectTouch(3, TouchPhase::Moved, from + glm::vec2(pixels, 0));
        frames(1);
        input.injectTouch(3, TouchPhase::Ended, from + glm::vec2(pixels, 0));
        frames(2);
    };
    // The percentage is static and would carry over into later tests. The destructor puts the
    // default back however the test body is left.
    struct Restore {
        ~Restore() { SwipeSensitivity::percent = SwipeSensitivity::kDefaultPercent; }
    } restore;
    // A higher percentage shortens the drag needed: at 200 the 5 pixels become 2.5, so 3 are
    // enough.
    SwipeSensitivity::percent = 200;
    drag(3.0f);  // past half of five pixels
    EXPECT_EQ(p.Index, 2);
    // At 50 the drag needed grows to 10 pixels, so 9 to the left leave the rider in lane 2.
    SwipeSensitivity::percent = 50;
    drag(-9.0f);  // short of ten
    EXPECT_EQ(p.Index, 2);
}

}  // namespace
}  // namespace lr::test
