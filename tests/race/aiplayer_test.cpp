/*
 * Checks how the other riders run, change lanes, jump, crash and follow position syncs, in a
 * physics world stepped by the race fixture. Most tests get their rider from racing(), which sets
 * the game state, waits out the intro and releases the rider. What a crash does depends on
 * finishesHere: a computer rider goes back to the save point by itself, while a remote one stays
 * down until syncTo() brings news of it.
 */
#include "race/aiplayer.h"

#include <gtest/gtest.h>

#include "race/tarn_multi_manager.h"
#include "tests/race/race_fixture.h"

namespace lr::test {
namespace {

class AIplayerTest : public RaceTest {
protected:
    /// Past the intro, let go as the countdown does, and on the ground.
    AIplayer& racing(const std::string& id, const glm::vec3& at = {0, 2.2f, 0}) {
        AIplayer& ai = opponent(id, at);
        MatchState::MyGameState = GameState::Playing;
        seconds(8.1);
        // No countdown runs in these tests, so the stop is lifted by hand.
        ai.Isstop = false;
        frames(10);
        return ai;
    }
};

TEST_F(AIplayerTest, AnOpponentInASingleRunNeverMoves) {
    AIplayer& ai = opponent("p2", {0, 2.2f, 0}, false);
    ai.Isstop = false;  // even when something lets it go
    // Longer than the 8.1 s that racing() waits, so the intro cannot be what holds the rider.
    seconds(10);
    EXPECT_NEAR(ai.transform().position().z, 0.0f, 0.01f);
}

TEST_F(AIplayerTest, RunsItsSpeedProfileAndStaysInLanesZeroToTwo) {
    AIplayer& ai = racing("p2");
    EXPECT_FLOAT_EQ(ai.speed, 45.0f);
    EXPECT_EQ(ai.Index, 1) << "the second speed step moves it to the middle";
    const float z = ai.transform().position().z;
    frames(60);
    // Sixty frames are one second, so a speed of 45 covers 45 units.
    EXPECT_NEAR(ai.transform().position().z - z, 45.0f, 2.0f);
    ai.MoveRight();
    ai.MoveRight();
    EXPECT_EQ(ai.Index, 2);
    ai.MoveRight();
    EXPECT_EQ(ai.Index, 2);
    // From lane 2 the three calls give 1, 0 and 0: the last one has no lane left to go to.
    for (int i = 0; i < 3; ++i) ai.MoveLeft();
    EXPECT_EQ(ai.Index, 0);
    frames(90);
    EXPECT_NEAR(ai.transform().position().x, AIplayer::kLanex[0], 0.3f);
}

TEST_F(AIplayerTest, AJumpNeedsTheGroundAndLightensOnlyItsOwnFall) {
    AIplayer& ai = racing("p2");
    ASSERT_TRUE(ai.grounded());
    ai.Jump();
    EXPECT_TRUE(ai.Isjump);
    frames(6);
    const float y = ai.transform().position().y;
    ASSERT_GT(y, 2.5f);
    EXPECT_FALSE(ai.grounded());
    ai.Jump();  // in the air: nothing
    frames(1);
    // A second jump taking hold in the air would lift the rider further than this within the
    // frame.
    EXPECT_LT(ai.transform().position().y, y + 0.5f);
    EXPECT_EQ(physics.gravity(), glm::vec3(0, -100, 0)) << "one rider's jump changed the world";
}

TEST_F(AIplayerTest, ACrashInARaceRespawnsTenAboveTheLastGroundAtTheLastSavePoint) {
    trigger("Savepoint", "Savepoint", {0, 2, 60});
    solid("Crate", "Obstacle", {0, 2, 200}, {20, 4, 2});
    AIplayer& ai = racing("ai1");
    ai.finishesHere = true;  // a computer rider
    // Stops short of the crate at 200, so that the ground position is read before the crash.
    for (int i = 0; i < 600 && ai.transform().position().z < 150; ++i) frames(1);
    const glm::vec3 ground = ai.PositionGrnd;
    // The rider only runs forward, so z falling below 100 means that it was put back. At 45 units
    // a second the crate is about 67 frames away, well within the 120.
    for (int i = 0; i < 120 && ai.transform().position().z > 100; ++i) frames(1);
    EXPECT_NEAR(ai.transform().position().z, 60.0f, 2.0f) << "not back at the save point";
    // Eight and not ten, since the rider may already have dropped a little when it is looked at.
    EXPECT_GT(ai.transform().position().y, ground.y + 8.0f);
    EXPECT_FALSE(ai.Isstop);
    EXPECT_FLOAT_EQ(ai.speed, 45.0f) << "the speed it had reached";
}

TEST_F(AIplayerTest, ARemoteRiderThatCrashesLiesUntilItsPlayersNextSync) {
    solid("Crate", "Obstacle", {0, 2, 100}, {20, 4, 2});
    AIplayer& ai = racing("p2");
    for (int i = 0; i < 300 && !ai.Isstop; ++i) frames(1);
    ASSERT_TRUE(ai.Isstop);
    const float lies = ai.transform().position().z;
    EXPECT_LT(lies, 100.0f) << "went back to a save point its player never went back to";
    frames(30);
    EXPECT_NEAR(ai.transform().position().z, lies, 0.5f);
    // The sync puts the rider beyond the crate; half a second at 45 units a second then takes it
    // from 130 to about 152.
    ai.syncTo({0, 2.2f, 130}, 1);
    frames(30);
    EXPECT_FALSE(ai.Isstop);
    EXPECT_GT(ai.transform().position().z, 140.0f);
}

TEST_F(AIplayerTest, ASyncMovesTheBodyAtOnceAndTheModelGlidesAfterItAUnitAFrameAtMost) {
    // A small correction is in within a fifth of a second; a large one takes longer.
    const struct {
        float ahead;
        int frames;
    } cases[] = {{6, 12}, {40, 60}};
    for (const auto& c : cases) {
        // The distance gives each case its own id and its own stretch of track: p6 starts at 120,
        // p40 at 800.
        AIplayer& ai =
            racing("p" + std::to_string(static_cast<int>(c.ahead)), {0, 2.2f, 20 * c.ahead});
        const glm::vec3 to = ai.transform().position() + glm::vec3(0, 0, c.ahead);
        ai.syncTo(to, 1);
        // The body is already at its new place, so a model that has not moved yet lags by the full
        // correction.
        EXPECT_NEAR(glm::length(ai.modelLag()), c.ahead, 0.01f) << "the model jumped";
        float largest = 0;
        for (int i = 0; i < c.frames; ++i) {
            const glm::vec3 lag = ai.modelLag();
            frames(1);
            // Measures the change of the lag from frame to frame, which leaves out the distance
            // the rider itself runs.
            largest = std::max(largest, glm::length(ai.modelLag() - lag));
        }
        EXPECT_LE(largest, AIplayer::kMostCorrectionStep + 1e-4f) << c.ahead;
        EXPECT_NEAR(ai.largestCorrectionStep(), largest, 1e-4f) << c.ahead;
        EXPECT_LT(glm::length(ai.modelLag()), 0.4f) << c.ahead;
    }
}

}  // namespace
}  // namespace lr::test
