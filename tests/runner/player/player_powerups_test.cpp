/*
 * Checks how timed pick-ups act on the rider: its speed, its pose, its flags and the layers it
 * collides with. A test spawns a rider, usually hands it a pick-up by calling onTriggerEnter
 * directly, then runs the engine to moments just before or after an effect should end and compares
 * the state. Times count from a noted start on the engine's clock, so several effects can overlap
 * on one time line. The fixture resets the shared statics between tests.
 */
#include <string>
#include <vector>

#include "game/match_state.h"
#include "game/run_choice.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/drawable.h"
#include "runner/player.h"
#include "tests/runner/player/run_fixture.h"

namespace lr::test {
namespace {
// Reads the pose number from the look that Charindexvalue selects. The index counts from 0 once
// spawnRider has returned, because its one frame lets the rider start.
int pose(const Player& p) {
    return p.anim[static_cast<std::size_t>(p.Charindexvalue)]->getInteger("AnimCount");
}

class PowerupTest : public RunTest {
protected:
    /// Hands the rider a pick-up as its trigger volume would, beside the track so the rider
    /// never meets it again.
    void pickUp(Player& p, const std::string& name, const std::string& tag) {
        // The first pick-up stands at x = 110, the second at 120 and so on; the boxes are 2 wide,
        // so they do not touch one another.
        GameObject& o = trigger(name, tag, {100.0f + 10.0f * static_cast<float>(++made_), 1, 0});
        p.onTriggerEnter(*o.getComponent<Collider>());
    }
    /// Runs until `seconds` of game time after `from`.
    void runUntil(double from, double seconds) { runFor(from + seconds - engine.time().time); }

    int made_ = 0;
};

// --- Booster ----------------------------------------------------------------------------------

TEST_F(PowerupTest, SecondBoosterDoublesAgainAndItsOneEndHalvesOnce) {
    Player& p = spawnRider();
    skipIntro();
    ASSERT_EQ(p.speed, 45.0f);

    const double first = engine.time().time;
    pickUp(p, "Rocket", "Booster");
    EXPECT_TRUE(p.Isbooster);
    EXPECT_EQ(p.speed, 90.0f);
    // Playervelocity keeps the speed from before the latest doubling: 45 here, 90 after the second
    // booster.
    EXPECT_EQ(Player::Playervelocity, 45.0f);
    EXPECT_EQ(pose(p), Player::kPoseFlying);
    EXPECT_FALSE(collides(0));
    EXPECT_FALSE(collides(Player::kSlideObstacleLayer));
    EXPECT_FALSE(collides(Player::kObstacleLayer));

    runUntil(first, 3.0);
    EXPECT_GT(p.transform().position().y, 30.0f) << "the booster flies up toward its height";
    pickUp(p, "Rocket", "Booster");
    EXPECT_EQ(p.speed, 180.0f);
    EXPECT_EQ(Player::Playervelocity, 90.0f);

    // The first booster alone would end at 10 seconds. The second, taken at 3, moves the end to
    // 13, so 10.2 must still be in flight and 13.2 must not.
    runUntil(first, 10.2);
    EXPECT_TRUE(p.Isbooster) << "the second booster moved the end";
    EXPECT_EQ(p.speed, 180.0f);

    runUntil(first, 13.2);
    EXPECT_FALSE(p.Isbooster);
    // The end halves what is there, 180 to 90; it does not go back to the 45 from before the first
    // booster.
    EXPECT_EQ(p.speed, 90.0f);
    EXPECT_EQ(Player::Playervelocity, 90.0f);
    EXPECT_TRUE(collides(0));
    EXPECT_TRUE(collides(Player::kSlideObstacleLayer));
    EXPECT_TRUE(collides(Player::kObstacleLayer));

    runUntil(first, 25.0);
    EXPECT_EQ(p.speed, 90.0f) << "one end, one halving";
    EXPECT_TRUE(p.Isgrounded) << "back on the ground after the flight";
}

// Regression: the rider's box and its trigger volume both met the pick-up, and each contact
// ran the booster's rule: the speed went up four times.
TEST_F(PowerupTest, RidingThroughABoosterDoublesTheSpeedOnce) {
    Player& p = spawnRider();
    skipIntro();
    const float z = p.transform().position().z;
    GameObject& rocket = trigger("Rocket", "Booster", {0, 1, z + 20});
    for (int i = 0; i < 120 && !p.Isbooster; ++i) frames(1);
    ASSERT_TRUE(p.Isbooster);
    frames(10);
    EXPECT_EQ(p.speed, 90.0f);
    EXPECT_EQ(Player::Playervelocity, 45.0f);
    EXPECT_FALSE(rocket.getComponent<Drawable>()->enabled());
    p.Slide();
    EXPECT_FALSE(p.Isslide) << "no slide in booster flight";
}

// --- Slide and shield --------------------------------------------------------------------------

TEST_F(PowerupTest, SlideDucksForASecondAndPosesAtTheSpeed) {
    Player& p = spawnRider();
    skipIntro();
    const double slid = engine.time().time;
    p.Slide();
    EXPECT_TRUE(p.Isslide);
    EXPECT_EQ(pose(p), Player::kPoseSlide);
    // The animation plays faster with the ride: 45 / 40 gives 1.125.
    EXPECT_FLOAT_EQ(p.anim[0]->speed(), 45.0f / 40.0f);
    EXPECT_FALSE(collides(Player::kSlideObstacleLayer));
    EXPECT_TRUE(collides(Player::kObstacleLayer));

    // The pose goes back to running before the slide is over: at 0.8 seconds the layer is still
    // off, and only the slide's end, at about 1 second, turns it on again.
    runUntil(slid, 0.8);
    EXPECT_EQ(pose(p), Player::kPoseRun);
    EXPECT_FALSE(collides(Player::kSlideObstacleLayer));
    runUntil(slid, 1.1);
    EXPECT_FALSE(p.Isslide);
    EXPECT_TRUE(collides(Player::kSlideObstacleLayer));
}

TEST_F(PowerupTest, SlideUnderShieldStaysThroughUntilTheShieldEnds) {
    Player& p = spawnRider();
    const double shielded = engine.time().time;
    pickUp(p, "Shield", "Untagged");
    EXPECT_TRUE(p.Isshield);
    EXPECT_FALSE(collides(Player::kObstacleLayer));
    p.Slide();

    runUntil(shielded, 1.5);
    EXPECT_TRUE(p.Isslide);
    EXPECT_FALSE(collides(Player::kSlideObstacleLayer)) << "the slide's own end is skipped";
    runUntil(shielded, 10.1);
    EXPECT_FALSE(p.Isshield);
    EXPECT_FALSE(p.Isslide);
    EXPECT_TRUE(collides(Player::kSlideObstacleLayer));
    EXPECT_TRUE(collides(Player::kObstacleLayer));
}

TEST_F(PowerupTest, ShieldTakenDuringASlideCancelsTheSlidesEnd) {
    Player& p = spawnRider();
    const double slid = engine.time().time;
    p.Slide();
    // The shield comes halfway through the slide, so the end that was due at 1 second must not put
    // the layer back while the shield runs.
    runUntil(slid, 0.5);
    pickUp(p, "Shield", "Untagged");
    runUntil(slid, 1.5);
    EXPECT_FALSE(collides(Player::kSlideObstacleLayer));
}

// One power-up ending must not strip another that still runs: the obstacle layers stay open
// until the last of them ends.
TEST_F(PowerupTest, OverlappingShieldAndBoosterKeepObstaclesOffUntilBothEnd) {
    Player& p = spawnRider();
    skipIntro();
    const double boosted = engine.time().time;
    pickUp(p, "Rocket", "Booster");
    runUntil(boosted, 5.0);
    pickUp(p, "Shield", "Untagged");

    // The booster runs from 0 to 10 and the shield from 5 to 15, so at 10.5 only the shield is
    // left. Layer 0 is back because the booster alone had turned it off.
    runUntil(boosted, 10.5);
    ASSERT_FALSE(p.Isbooster);
    ASSERT_TRUE(p.Isshield);
    EXPECT_FALSE(collides(Player::kSlideObstacleLayer));
    EXPECT_FALSE(collides(Player::kObstacleLayer));
    EXPECT_TRUE(collides(0));

    runUntil(boosted, 15.5);
    EXPECT_TRUE(collides(Player::kSlideObstacleLayer));
    EXPECT_TRUE(collides(Player::kObstacleLayer));
}

TEST_F(PowerupTest, ShieldEndingInBoosterFlightKeepsTheFlightsLayersOff) {
    Player& p = spawnRider();
    skipIntro();
    const double shielded = engine.time().time;
    pickUp(p, "Shield", "Untagged");
    runUntil(shielded, 6.0);
    pickUp(p, "Rocket", "Booster");
    runUntil(shielded, 10.5);
    ASSERT_FALSE(p.Isshield);
    ASSERT_TRUE(p.Isbooster);
    EXPECT_FALSE(collides(0));
    EXPECT_FALSE(collides(Player::kSlideObstacleLayer));
    EXPECT_FALSE(collides(Player::kObstacleLayer));
}

// --- Timers that restart -----------------------------------------------------------------------

struct TimerCase {
    std::string name;
    std::string tag;
    bool Player::*flag;
    double seconds;
};

class PowerupTimerTest : public PowerupTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(PowerupTimerTest, TakingItAgainRestartsItsTime) {
    const TimerCase& c = GetParam();
    Player& p = spawnRider();
    pickUp(p, c.name, c.tag);
    runFor(4.0);
    const double again = engine.time().time;
    pickUp(p, c.name, c.tag);
    // If the first timer still ran, the flag would fall 4 seconds early; for a 10 second pick-up
    // that is 6 seconds after the second, well before this look at 9.8.
    runUntil(again, c.seconds - 0.2);
    EXPECT_TRUE(p.*c.flag);
    runUntil(again, c.seconds + 0.2);
    EXPECT_FALSE(p.*c.flag);
}

INSTANTIATE_TEST_SUITE_P(
    Powerups, PowerupTimerTest,
    ::testing::Values(TimerCase{"Magnetpickup", "Magnet", &Player::magnetEnabled, 10},
                      TimerCase{"Doublepickup", "Double", &Player::Isdoublecoins, 15},
                      TimerCase{"Shield", "Untagged", &Player::Isshield, 10}));

TEST_F(PowerupTest, RampLaunchPosesAndEndsAfterThreeQuarterSeconds) {
    Player& p = spawnRider();
    skipIntro();
    const double launched = engine.time().time;
    pickUp(p, "Ramp", "Jumper");
    EXPECT_TRUE(p.Isjumper);
    EXPECT_TRUE(p.Isbooster);
    EXPECT_EQ(pose(p), Player::kPoseRamp);
    frames(5);
    EXPECT_EQ(pose(p), Player::kPoseRamp) << "the flight keeps the ramp's pose";
    EXPECT_TRUE(collides(0)) << "a ramp is not a booster: the ground still holds the rider";
    runUntil(launched, 0.8);
    EXPECT_FALSE(p.Isjumper);
    EXPECT_FALSE(p.Isbooster);
    EXPECT_EQ(pose(p), Player::kPoseRun);
}

TEST_F(PowerupTest, InARaceAFlightsStartAndEndAreToldAtOnceWithTheRidersFlight) {
    RunChoice::Ismultiplayer = true;
    Player& p = spawnRider();
    skipIntro();
    p.Isstop = false;  // let go, as by the race's countdown
    // The sync's last two fields: the body's vertical speed and how the rider moves up and
    // down (0 on the ground, 1 in the air, 2 in a ramp's flight, 3 in a booster's).
    const auto flightOf = [] {
        // Takes what follows the last underscore, so a message ending in _3 gives 3. With no
        // underscore, rfind returns npos, adding 1 wraps to 0 and the whole message comes back.
        return MatchState::outgoingMessage.substr(MatchState::outgoingMessage.rfind('_') + 1);
    };
    const struct {
        const char* name;
        const char* tag;
        double lasts;
        const char* flight;
    } flights[] = {{"Ramp", "Jumper", 0.75, "2"}, {"Rocket", "Booster", 10.0, "3"}};
    for (const auto& f : flights) {
        // No frame runs between this and the check after the pick-up, so the message found must
        // come from the pick-up itself.
        MatchState::outgoingMessage.clear();
        const double started = engine.time().time;
        pickUp(p, f.name, f.tag);
        ASSERT_TRUE(MatchState::outgoingMessage.starts_with("sync_")) << f.name;
        EXPECT_EQ(flightOf(), f.flight) << f.name << ": " << MatchState::outgoingMessage;
        runUntil(started, f.lasts - 0.2);
        ASSERT_TRUE(p.Isbooster) << f.name;
        MatchState::outgoingMessage.clear();
        // Single frames stop the run in the very frame that clears the flag, so the message read
        // next cannot come from a later one.
        for (int i = 0; i < 60 && p.Isbooster; ++i) frames(1);
        // The frame the flight ended in told of it.
        ASSERT_TRUE(MatchState::outgoingMessage.starts_with("sync_")) << f.name;
        EXPECT_LT(flightOf(), "2") << f.name << ": " << MatchState::outgoingMessage;
        runFor(3.0);  // down again before the next
    }
}

TEST_F(PowerupTest, RampMetInBoosterFlightEndsTheLaunchNotTheFlight) {
    Player& p = spawnRider();
    skipIntro();
    const double boosted = engine.time().time;
    pickUp(p, "Rocket", "Booster");
    pickUp(p, "Ramp", "Jumper");
    // Both were taken at the same moment; by 1 second the 0.75 second launch is over while the
    // booster has about 9 seconds to go.
    runUntil(boosted, 1.0);
    EXPECT_FALSE(p.Isjumper);
    EXPECT_TRUE(p.Isbooster);
    EXPECT_FALSE(collides(0));
    runUntil(boosted, 4.0);
    EXPECT_GT(p.transform().position().y, 30.0f);
}

}  // namespace
}  // namespace lr::test
