#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/ui/interface_system.h"
#include "progress/menu_new.h"
#include "runner/autopilot.h"
#include "runner/mission_record.h"
#include "runner/player.h"
#include "runner/run_record.h"
#include "tests/content/menu_fixture.h"

namespace lr {
namespace {

/// Launch to a run and back, by taps alone, on a fresh store.
class MenuPathTest : public MenuFixture {
protected:
    /// Menu → rider → game mode → store → "Buy" on board 1 → relay → the run.
    void rideFromTheMenu(int rider) {
        ASSERT_TRUE(waitForScene("Menu"));
        seconds(1.5);
        tap("Menuplay");
        seconds(2);
        for (int i = 1; i < rider; ++i) tap("UpgradeNext");
        tap("UpgradeBuy");
        ASSERT_TRUE(waitForScene("Upgrade", 2));
        seconds(2);
        tap("Buy");
        ASSERT_TRUE(waitForScene("TGame_singleplayer", 2));
    }
    /// Rides with the run's autopilot for a while to pick up coins, then lets go of the
    /// board until the rider crashes and the result page shows.
    void rideUntilTheResultPage() {
        engine->createObject("Autopilot").addComponent<Autopilot>();
        // Past the first run's swipe lesson and a good way down the street.
        for (int i = 0;
             i < 60 * 60 && !(Player::Mee && Player::Mee->transform().position().z > 600); ++i)
            seconds(1.0 / 60);
        engine->destroy(*engine->find("Autopilot"));
        for (int i = 0; i < 60 * 60 && !(Player::Mee && Player::Mee->Iscrashed); ++i)
            seconds(1.0 / 60);
        ASSERT_TRUE(Player::Mee && Player::Mee->Iscrashed)
            << "the run never ended: " << engine->log().lines().back() << " time scale "
            << engine->timeScale() << " z "
            << (Player::Mee ? Player::Mee->transform().position().z : -1.0f);
        // The save-me offer comes first; turning it down opens the result page.
        for (int i = 0; i < 600 && !pressButton("No thanks"); ++i) seconds(1.0 / 60);
        for (int i = 0; i < 600 && !engine->system<InterfaceSystem>()->findItem("Home"); ++i)
            seconds(1.0 / 60);
        seconds(1.5);
    }
};

TEST_F(MenuPathTest, TapsTakeAFreshPlayerToARunAndBackAndTheRunsCoinsBuyARider) {
    // One coin short of rider 2: only the run's coins can pay for it.
    store().setInt(SavedKeys::CoinsKey, 4999);
    load("Splash");
    seconds(5.2);
    ASSERT_EQ(engine->activeScene(), "Menu") << "the splash goes on after 5 s";

    rideFromTheMenu(1);
    EXPECT_EQ(Menu_New::myIndex, 1);
    rideUntilTheResultPage();
    const int runCoins = RunRecord::last().coins;
    ASSERT_GT(runCoins, 0) << "the autopilot should have taken some coins";
    EXPECT_EQ(store().getInt(SavedKeys::CoinsKey), 4999 + runCoins);

    ASSERT_TRUE(pressButton("Replay"));
    ASSERT_TRUE(waitForScene("TGame_singleplayer", 2));
    rideUntilTheResultPage();
    const int coins = store().getInt(SavedKeys::CoinsKey);
    ASSERT_TRUE(pressButton("Home"));
    ASSERT_TRUE(waitForScene("Menu", 2));

    // The second visit buys rider 2 with what the runs brought, then rides it.
    seconds(1.5);
    tap("Menuplay");
    seconds(2);
    tap("UpgradeNext");
    tap("UpgradeBuy");
    EXPECT_EQ(store().getText(SavedKeys::CharactersKey), "1100000000");
    EXPECT_EQ(store().getInt(SavedKeys::CoinsKey), coins - 5000);
    tap("UpgradeBuy");
    ASSERT_TRUE(waitForScene("Upgrade", 2));
    EXPECT_EQ(Menu_New::myIndex, 2);

    const std::vector<std::string> expected = {"Splash",
                                               "Menu",
                                               "selectYourGameMode",
                                               "Upgrade",
                                               "Loading",
                                               "TGame_singleplayer",
                                               "Loading",
                                               "TGame_singleplayer",
                                               "Menu",
                                               "selectYourGameMode",
                                               "Upgrade"};
    EXPECT_EQ(engine->visitedScenes(), expected);
    EXPECT_EQ(engine->log().contractErrors(), 0);
}

TEST_F(MenuPathTest, AutoplayTapsThroughTheMenusRidesAndComesBackHome) {
    restart(true);
    MissionRecord::last() = MissionRecord{};
    load("Splash");
    ASSERT_TRUE(waitForScene("TGame_singleplayer", 30));
    EXPECT_EQ(engine->visitedScenes(),
              (std::vector<std::string>{"Splash", "Menu", "selectYourGameMode", "Upgrade",
                                        "Loading", "TGame_singleplayer"}));
    // It rides a while, lets go, turns the save-me offer down and goes Home from the results.
    ASSERT_TRUE(waitForScene("Menu", 120));
    EXPECT_TRUE(RunRecord::last().crashed);
    // The run's coins, and the reward of a mission it completed.
    EXPECT_EQ(store().getInt(SavedKeys::CoinsKey),
              RunRecord::last().coins + MissionRecord::last().coinsPaid);
    EXPECT_TRUE(waitForScene("TGame_singleplayer", 30)) << "the second round";
    EXPECT_EQ(engine->log().contractErrors(), 0);
}

}  // namespace
}  // namespace lr
