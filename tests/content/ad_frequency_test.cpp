/*
 * Crashes real runs and checks when a house ad interrupts the player. crashedRun() rides, crashes,
 * closes an ad if one came up and reports whether it did, so a test reads as a sequence of runs.
 * The count of ended runs lives in the store, and a test can preset it.
 */
#include <gtest/gtest.h>

#include "game/saved_keys.h"
#include "platform/services/house_ad_network.h"
#include "runner/player.h"
#include "tests/content/menu_fixture.h"

namespace lr {
namespace {

/// Runs of the real run scene, each ended by a crash, with the game's own house ads.
class AdFrequencyTest : public MenuFixture {
protected:
    HouseAdNetwork& house() { return *dynamic_cast<HouseAdNetwork*>(engine->system<AdSdks>()); }
    /// One run of `rideSeconds` that ends in a crash; whether an interstitial came up.
    bool crashedRun(double rideSeconds = 3) {
        load("TGame_singleplayer");
        seconds(rideSeconds);
        EXPECT_NE(Player::Mee, nullptr);
        if (!Player::Mee) return false;
        Player::Mee->Crash();
        seconds(0.5);
        const bool shown = house().showing();
        if (shown) {
            EXPECT_FALSE(pressButton("Close")) << "closable only after 2 s";
            // Half a second has passed since the crash, so this makes 2.1 s, just over the 2 s
            // wait.
            seconds(1.6);
            EXPECT_TRUE(pressButton("Close"));
            seconds(0.1);
            EXPECT_FALSE(house().showing());
        }
        return shown;
    }
};

TEST_F(AdFrequencyTest, NoInterstitialInTheFirstThreeRunsAndAtMostOneInThreeMinutes) {
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        EXPECT_FALSE(crashedRun());
    }
    EXPECT_TRUE(crashedRun()) << "the fourth crash may show one";
    EXPECT_FALSE(crashedRun()) << "a few seconds later";
    // Counted from the fourth crash, the next ones come after roughly 5, 156 and 186 s; only the
    // last is past 180.
    EXPECT_FALSE(crashedRun(150)) << "two and a half minutes after it";
    EXPECT_TRUE(crashedRun(30)) << "three minutes on";
    EXPECT_EQ(store().getInt(SavedKeys::RunsEndedKey), 7);
    EXPECT_EQ(engine->log().contractErrors(), 0);
}

TEST_F(AdFrequencyTest, ATapOnTheAdOpensItsPageOutOfTheFrozenRun) {
    // Ten ended runs put the player beyond the three without ads, so the first crash shows one.
    store().setInt(SavedKeys::RunsEndedKey, 10);
    load("TGame_singleplayer");
    seconds(3);
    Player::Mee->Crash();
    seconds(0.5);
    ASSERT_TRUE(house().showing());
    // Copied, because the tap takes the shown ad away and its scene is still needed.
    const HouseAd ad = house().shown()->ad;
    EXPECT_TRUE(pressButton(ad.action));
    ASSERT_TRUE(waitForScene(ad.scene, 2));
    EXPECT_EQ(engine->timeScale(), 1.0f);
    EXPECT_FALSE(house().showing());
}

}  // namespace
}  // namespace lr
