/*
 * Runs a rider through simulated seconds and checks when each timed state ends. The pickup tests
 * share one pattern: get the rider running, place an object, let one second pass, assert that the
 * effect has begun, then check shortly before and shortly after its end. What the rider collides
 * with is the visible result, because an effect can be over while obstacles are still passed
 * through. The last test leaves timers aside and checks how the camera's position becomes the
 * shown distance.
 */
#include "editor/plyer_m_stright.h"
#include "editor/smooth_follow_cs.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "presentation/cameraf.h"
#include "tests/editor/level_ride_fixture.h"

namespace lr::test {
namespace {

using Rider = PlyerMStright;

class RiderTimersTest : public LevelRideTest {
protected:
    Rider& running() {
        go();
        seconds(0.3);
        return rider();
    }
};

// The checks sit on either side of the start, at 2.8 s and 3.2 s. The last one comes at 4.2 s,
// when a start at 3 s and 35 a second give about 42, so the 25 leaves slack.
TEST_F(RiderTimersTest, TheRunStartsThreeSecondsAfterTheRider) {
    EXPECT_TRUE(rider().StopRun);
    const float z = rider().bodyPosition().z;
    seconds(2.8);
    EXPECT_TRUE(rider().StopRun);
    EXPECT_NEAR(rider().bodyPosition().z, z, 0.5f) << "a waiting rider stands";
    seconds(0.4);
    EXPECT_FALSE(rider().StopRun);
    EXPECT_TRUE(rider().StrightMove);
    seconds(1);
    EXPECT_GT(rider().bodyPosition().z, z + 25) << "running at 35 a second";
}

TEST_F(RiderTimersTest, ASolidShieldProtectsForTenSeconds) {
    Rider& r = running();
    place("Bubble", "Shield", 6, false);
    seconds(1);
    ASSERT_TRUE(r.shield);
    seconds(8.5);
    EXPECT_FALSE(r.collidesWith(Rider::kObstacleLayer)) << "still shielded after 9.5 s";
    // This brings the clock to 1 + 8.5 + 1 = 10.5 s after the placing, so the shield must have
    // been taken within the first half second.
    seconds(1);
    EXPECT_FALSE(r.shield);
    EXPECT_TRUE(r.collidesWith(Rider::kObstacleLayer));
    EXPECT_TRUE(r.collidesWith(Rider::kPassableLayer));
    EXPECT_EQ(r.ShieldTime, 10);
}

TEST_F(RiderTimersTest, TheMagnetEndsAfterItsTenSecondsAndASecondOneStartsThemAgain) {
    Rider& r = running();
    place("Magnet", "Magnet", 6, true);
    seconds(1);
    ASSERT_TRUE(Rider::magnetEnabled);
    seconds(5);
    place("Magnet", "Magnet", 6, true);
    // The clock now stands at 1 + 5 + 8 = 14 s. The first magnet alone would have ended by 11 s,
    // so only a restarted count keeps the effect on.
    seconds(8);
    EXPECT_TRUE(Rider::magnetEnabled) << "the second magnet counts its own ten seconds";
    seconds(2.5);
    EXPECT_FALSE(Rider::magnetEnabled);
    EXPECT_EQ(r.magnettime, 10);
}

TEST_F(RiderTimersTest, ABoosterFlightEndsAfterTenSecondsWithGravityBackAndPassesTwoMore) {
    Rider& r = running();
    place("Rocket", "Booster", 6, true);
    seconds(1);
    ASSERT_TRUE(r.Isbooster);
    auto* body = r.riderObject().getComponent<Rigidbody>();
    EXPECT_FALSE(body->useGravity());
    EXPECT_GT(r.bodyPosition().y, 5) << "the flight lifts the rider";
    seconds(9.5);
    EXPECT_FALSE(r.Isbooster);
    EXPECT_TRUE(body->useGravity());
    EXPECT_FALSE(r.collidesWith(Rider::kObstacleLayer)) << "the landing passes through";
    EXPECT_FALSE(r.collidesWith(Rider::kPassableLayer));
    seconds(Rider::kAfterBoosterSeconds + 0.2);
    EXPECT_TRUE(r.collidesWith(Rider::kObstacleLayer));
    EXPECT_TRUE(r.collidesWith(Rider::kPassableLayer));
}

TEST_F(RiderTimersTest, ABonusLevelLastsTwelveSecondsAndPassesTwoMore) {
    Rider& r = running();
    place("Box", "MagicBox", 6, false);
    seconds(1);
    ASSERT_TRUE(r.bonusLevel);
    // The checks fall at 11.5 s, 12.5 s and 14.7 s after the placing: still on, just over, and
    // past the two seconds of grace.
    seconds(10.5);
    EXPECT_TRUE(r.bonusLevel);
    seconds(1);
    EXPECT_FALSE(r.bonusLevel);
    EXPECT_FALSE(r.collidesWith(Rider::kObstacleLayer)) << "two seconds of grace";
    seconds(2.2);
    EXPECT_TRUE(r.collidesWith(Rider::kObstacleLayer));
}

TEST_F(RiderTimersTest, ARollLetsBarsPassForItsSecondsOnly) {
    Rider& r = running();
    // No frame runs between this call and the checks below, so Roll() itself has to open the
    // passable layer at once.
    r.Roll();
    EXPECT_TRUE(r.rolling());
    EXPECT_FALSE(r.collidesWith(Rider::kPassableLayer));
    EXPECT_TRUE(r.collidesWith(Rider::kObstacleLayer));
    seconds(0.85);
    EXPECT_FALSE(r.rolling());
    EXPECT_TRUE(r.collidesWith(Rider::kPassableLayer));
}

TEST_F(RiderTimersTest, DistanceCountsTensFromTheCameraStartRoundingHalvesToEven) {
    SmoothFollowCs* camera = SmoothFollowCs::mee;
    ASSERT_NE(camera, nullptr);
    const float origin = camera->originZ;
    camera->gameObject().getComponent<Cameraf>()->setEnabled(false);
    // In tens these are 2.5, 3.5, -2.5 and 0.49. Rounding halves away from zero would show 3 for
    // the first and -3 for the third.
    for (const auto& [past, shown] : {std::pair{25.0f, 2}, {35.0f, 4}, {-25.0f, -2}, {4.9f, 0}}) {
        camera->transform().setPosition({0, 10, origin + past});
        frames(2);
        EXPECT_EQ(camera->distanceTraveled, shown) << past << " past the start";
    }
}

}  // namespace
}  // namespace lr::test
