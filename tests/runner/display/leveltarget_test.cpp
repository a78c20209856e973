/*
 * Drives a rider's crash through to the end of the run as the display shows it. A crash banks the
 * run's coins, then either opens a timed offer to spend a life or, with no lives stored, leads
 * straight to the result page. Lives and coins are therefore put in the store before crash() is
 * called, and the test then accepts the offer, declines it or lets it run out. The offer freezes
 * game time, so its countdown is measured on unscaled time.
 */
#include "runner/leveltarget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/saved_keys.h"
#include "runner/player.h"
#include "runner/run_record.h"
#include "tests/runner/display/display_fixture.h"

namespace lr::test {
namespace {

TEST_F(DisplayTest, SaveMeCountsDownSevenToOneOnRealTimeThenOpensTheResultPage) {
    crash();
    ASSERT_TRUE(hud->Issavemeopen) << "lives are left on a fresh store";
    EXPECT_EQ(engine.timeScale(), 0) << "the game stays frozen behind the offer";
    EXPECT_TRUE(hud->Savemeobj->activeInHierarchy());
    EXPECT_EQ(hud->livesText(), std::to_string(SavedKeys::kLivesWhenMissing));

    // Starts with the text already on screen, so the loop has to record only changes and back()
    // never meets an empty vector.
    std::vector<std::string> shown{hud->timeText()};
    const double opened = engine.time().unscaledTime;
    // The ten-second cap ends the loop if the offer never closes; the check for 7.0 within 0.05
    // then fails instead of the test hanging.
    while (hud->Issavemeopen && engine.time().unscaledTime - opened < 10) {
        frames(1);
        // The offer is tested again because the frame just run may have closed it, and text left
        // after closing is no part of the countdown.
        if (hud->Issavemeopen && hud->timeText() != shown.back()) shown.push_back(hud->timeText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_NEAR(engine.time().unscaledTime - opened, 7.0, 0.05);
    EXPECT_TRUE(hud->resultsShown());
    EXPECT_TRUE(rider->Isstop) << "the result page stops the rider";
    realSeconds(0.6);
    EXPECT_FALSE(hud->Savemeobj->activeSelf()) << "the offer goes away on real time";
}

TEST_F(DisplayTest, WithNoLifeLeftTheResultPageComesAtOnce) {
    store().setInt(SavedKeys::LivesKey, 0);
    crash();
    EXPECT_FALSE(hud->Issavemeopen);
    EXPECT_TRUE(hud->resultsShown());
}

TEST_F(DisplayTest, TakingTheOfferSpendsOneLifeAndTheRunGoesOnShielded) {
    store().setInt(SavedKeys::LivesKey, 2);
    crash();
    hud->AcceptSaveMe();
    // The default of -1 tells a missing key from a real count; here 2 lives less the one spent
    // leave 1.
    EXPECT_EQ(store().getInt(SavedKeys::LivesKey, -1), 1);
    EXPECT_FALSE(hud->Issavemeopen);
    EXPECT_EQ(engine.timeScale(), 1);
    EXPECT_FALSE(rider->Iscrashed);
    EXPECT_FALSE(gameOver->activeSelf());
    EXPECT_TRUE(rider->Isshield);
    EXPECT_FALSE(collides(Player::kObstacleLayer)) << "the shield carries it past what it hit";

    const glm::vec3 back = rider->transform().position();
    EXPECT_NEAR(back.z, rider->PositionGrnd.z, 0.5f) << "back where it last stood on the road";
    runFor(2.0);
    // More than 40 units in 2 seconds means an average above 20 a second, so a rider that merely
    // creeps forward fails.
    EXPECT_GT(rider->transform().position().z, back.z + 40) << "riding on at speed";
    EXPECT_FALSE(hud->resultsShown());
    // Two seconds of the shield have already been ridden, so waiting its full length again is sure
    // to pass its end.
    runFor(Leveltarget::kContinueShieldSeconds);
    EXPECT_FALSE(rider->Isshield);
}

// Whatever way a run ends, its coins reach the stored count once: the crash banks them and
// the result page must not add them again.
enum class End { Timeout, Decline, NoLives, ContinueThenDecline };
class BankedOnce : public DisplayTest, public ::testing::WithParamInterface<End> {};

TEST_P(BankedOnce, TheRunsCoinsReachTheStoreOnce) {
    const End end = GetParam();
    store().setInt(SavedKeys::CoinsKey, 100);
    // With 0 lives the crash skips the offer. With 3, the continue path spends one and still has
    // lives for a second offer to decline.
    store().setInt(SavedKeys::LivesKey, end == End::NoLives ? 0 : 3);
    takeCoins(7);
    crash();
    EXPECT_EQ(storedCoins(), 107) << "the crash banks";
    switch (end) {
        case End::Timeout:
            // Half a second beyond the seven-second countdown, so the offer has closed by itself.
            realSeconds(7.5);
            break;
        case End::Decline:
            hud->DeclineSaveMe();
            break;
        case End::NoLives:
            break;
        case End::ContinueThenDecline:
            hud->AcceptSaveMe();
            runFor(1.0);
            takeCoins(5);
            crash();
            EXPECT_EQ(storedCoins(), 112) << "only the five taken since are new";
            hud->DeclineSaveMe();
            break;
    }
    frames(2);
    ASSERT_TRUE(hud->resultsShown());
    // From 100 stored, 7 coins give 107 and 5 more give 112. Banking the whole run again at the
    // second crash would give 107 + 12 = 119.
    EXPECT_EQ(storedCoins(), end == End::ContinueThenDecline ? 112 : 107);
    EXPECT_EQ(hud->resultCoinsText(), std::to_string(hud->Coinscount));
}

INSTANTIATE_TEST_SUITE_P(EndPaths, BankedOnce,
                         ::testing::Values(End::Timeout, End::Decline, End::NoLives,
                                           End::ContinueThenDecline));

TEST_F(DisplayTest, BestScoreIsKeptUnlessTheRunBeatsIt) {
    takeCoins(20);
    runFor(1.0);
    // The score is the distance shown plus the coins: a distance of 30 with 20 coins would score
    // 50. It is worked out before the crash, while the run's own display is up.
    const int score = std::stoi(hud->distanceText()) + 20;
    struct Case {
        const char* name;
        int storedBest;
        int bestAfter;
    };
    const Case cases[] = {
        {"beaten", score - 1, score},
        {"equalled: unchanged", score, score},
        {"not reached", score + 50, score + 50},
    };
    // Without lives the crash makes no offer, so nothing stands between it and the results called
    // for below.
    store().setInt(SavedKeys::LivesKey, 0);
    crash();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().setInt(SavedKeys::BestScoreKey, c.storedBest);
        // The same ended run is shown three times; its score stays put, so the stored best is the
        // one thing that varies between cases.
        hud->ShowResults();
        EXPECT_EQ(hud->lastScore(), score);
        EXPECT_EQ(store().getInt(SavedKeys::BestScoreKey, -1), c.bestAfter);
        EXPECT_EQ(hud->bestScoreText(), std::to_string(c.bestAfter));
    }
    EXPECT_EQ(hud->resultDistanceText(), hud->distanceText());
}

// A race that is over (finished or cut off) banks its coins once; a coin the rider still rolls
// into before the scene goes is neither counted nor banked, so the two never differ.
TEST_F(DisplayTest, ARaceThatIsOverCountsNoLaterCoin) {
    hud->addCoins(41);
    EXPECT_EQ(hud->closeCoins(), 41);
    hud->addCoins(1);
    EXPECT_EQ(hud->Coinscount, 41);
    EXPECT_EQ(RunRecord::last().coins, 41);
    // A second close has nothing left to bank; a 1 here would mean the late coin had got through.
    EXPECT_EQ(hud->closeCoins(), 0);
}

}  // namespace
}  // namespace lr::test
