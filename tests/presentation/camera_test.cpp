/*
 * Checks the camera components: the run camera that follows the rider, the opening sequence, the
 * short-way turn and the simple follower with its start line. Some tests call one step by hand and
 * compare it with the easing formula; others let the engine run and look at the state on either
 * side of a moment on the timeline.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "presentation/camcontrol.h"
#include "presentation/camera_follow.h"
#include "presentation/cameraf.h"
#include "presentation/camfollow.h"

namespace lr {
namespace {

// Seconds in one hand-made step. A rate of 10 gives 10 × 0.02 = 0.2 of the remaining distance.
constexpr float kStep = 0.02f;

/// A camera with the follow component and a rider stand-in it follows.
struct FollowRig : ::testing::Test {
    // Declared first because the references below are initialised from it.
    Engine engine;
    GameObject& rider = engine.createObject("Rider");
    GameObject& eye = engine.createObject("Main Camera");
    Cameraf& follow = eye.addComponent<Cameraf>();
    RiderMotion motion;

    FollowRig() {
        rider.setTag("Player");
        rider.transform().setPosition({6, 2, 100});
        eye.transform().setPosition({0, 20, 80});
        // Reads the fixture's motion at the time of the call, so a test can change it just before
        // a step.
        follow.readRider = [this] { return motion; };
        follow.followTarget = rider;
        follow.followRate = 10;
    }
};

TEST_F(FollowRig, InAJumpTheCameraKeepsItsHeightAndTracksOnlyAcrossAndAlong) {
    struct Case {
        bool jumping;
        float heightAfter;
    };
    // At rate 10 one step covers a fifth of the way: towards y = 2 + 8 unless jumping.
    for (const Case& c : {Case{true, 20.0f}, Case{false, 20.0f + (10.0f - 20.0f) * 0.2f}}) {
        SCOPED_TRACE(c.jumping ? "jumping" : "on the ground");
        // A step moves the eye and also changes followRate, so both are put back before each case.
        eye.transform().setPosition({0, 20, 80});
        follow.followRate = 10;
        motion = {.jumping = c.jumping, .boosting = false, .speed = 0};
        follow.followStep(kStep);
        const glm::vec3 p = eye.transform().position();
        EXPECT_FLOAT_EQ(p.y, c.heightAfter);
        EXPECT_FLOAT_EQ(p.x, 6 * 0.2f);
        EXPECT_FLOAT_EQ(p.z, 80 + (100 - follow.followDistance - 80) * 0.2f);
        EXPECT_NEAR(eye.transform().localEulerAngles().x, follow.pitch, 1e-3f);
    }
}

TEST_F(FollowRig, TheBoosterSetsTheRateAtOnceOtherwiseItEasesToTheRidersSpeed) {
    follow.followRate = 2;
    motion = {.jumping = false, .boosting = true, .speed = 90};
    // 90 / 5 = 18, and the boost adds 15 × 0.36 = 5.4, which makes 23.4 within a single step.
    follow.followStep(kStep);
    // speed / 5 plus 15 × min(18 × 0.02, 1): no easing from the 2 it had.
    EXPECT_FLOAT_EQ(follow.followRate, 18 + 15 * 0.36f);

    follow.followRate = 2;
    motion.boosting = false;
    follow.followStep(kStep);
    // Without the booster one step closes a tenth of the gap: 2 + 16 × 0.1 = 3.6.
    EXPECT_FLOAT_EQ(follow.followRate, 2 + (18 - 2) * 0.1f);
}

TEST_F(FollowRig, ItWaitsSevenAndAHalfSecondsThenFollowsFromCloser) {
    follow.followTarget.reset();
    EXPECT_FLOAT_EQ(follow.followDistance, follow.startDistance);
    engine.runFor(3.1);
    EXPECT_FLOAT_EQ(follow.followDistance, follow.nearDistance);
    EXPECT_FALSE(follow.Nowfollow);
    // 3.1 + 4.5 = 7.6 s in total, just past the wait.
    engine.runFor(4.5);
    EXPECT_TRUE(follow.Nowfollow);
    EXPECT_EQ(follow.followTarget.get(), &rider);
}

TEST(Camcontrol, TheOpeningGoesFromGlideToCloseInToSwingOnItsTimeline) {
    Engine engine;
    GameObject& rider = engine.createObject("Rider");
    rider.setTag("Player");
    GameObject& point = engine.createObject("Pos1");
    point.transform().setPosition({0, 10, 50});
    GameObject& eye = engine.createObject("Main Camera");
    Camcontrol& control = eye.addComponent<Camcontrol>();
    control.Pos1 = point;
    // The checks sit close to the changes: at 3.9 s the glide still runs, at 4.1 s the close-in
    // has begun, and at 6.1 s the swing has replaced it.
    engine.runFor(3.9);
    EXPECT_TRUE(control.Isstart);
    EXPECT_GT(eye.transform().position().z, 40) << "on its way to Pos1";
    engine.runFor(0.2);
    EXPECT_TRUE(control.Ismoving);
    EXPECT_EQ(control.character.get(), &rider) << "no \"Character\": the player stands in";
    EXPECT_TRUE(engine.log().contains("player exists"));
    engine.runFor(2.0);
    EXPECT_TRUE(control.Isgoto);
    EXPECT_FALSE(control.Ismoving);
}

TEST(camfollow, TurnsTheShortWayAcrossTheSeam) {
    struct Case {
        float from, to, turn;
    };
    // 350 to 10 is -340 as a plain difference, and 20 after adding a full turn. 0 to 750 drops two
    // full turns and leaves 30. An exact half turn comes out as +180, not -180.
    for (const Case& c : {Case{350, 10, 20}, Case{10, 350, -20}, Case{90, 270, 180},
                          Case{0, 720 + 30, 30}, Case{-20, 20, 40}}) {
        SCOPED_TRACE(c.from);
        EXPECT_FLOAT_EQ(camfollow::shortestTurn(c.from, c.to), c.turn);
    }
}

TEST(CameraFollow, HoldsAtTheStartLineWhileTheTargetIsBehindIt) {
    Engine engine;
    GameObject& target = engine.createObject("Target");
    GameObject& eye = engine.createObject("Camera");
    auto& follow = eye.addComponent<CameraFollow>();
    follow.target = target;
    target.transform().setPosition({5, 0, -30});
    engine.runFor(0.5);
    // The target's z of -30 counts as 0 here, so the eye stands at its follow distance from the
    // line, and x does not move towards 5 either.
    EXPECT_FLOAT_EQ(eye.transform().position().z, follow.distance);
    EXPECT_NEAR(eye.transform().position().x, 0, 1e-4f);
    target.transform().setPosition({5, 0, 40});
    engine.runFor(0.5);
    // Along the track the eye keeps the exact distance with no lag, unlike x, which is still
    // easing.
    EXPECT_FLOAT_EQ(eye.transform().position().z, 40 + follow.distance);
    EXPECT_GT(eye.transform().position().x, 3) << "eases across towards the target";
}

}  // namespace
}  // namespace lr
