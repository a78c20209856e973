/*
 * Drives the real upgrade scene with taps on named objects and checks what comes of them in the
 * saved store, on the sprites and positions shown, and in the active scene. Tests that need coins
 * write them to the store before openStore() loads the scene. seconds() then lets virtual time
 * pass, so that slides and fades have ended before a position or an alpha is read. The store's
 * board text holds one flag per board, the first for board 1, so "1100000000" means boards 1 and 2
 * are owned.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "presentation/menu_objects.h"
#include "presentation/menu_sprite.h"
#include "progress/boardupgrade.h"
#include "progress/loading.h"
#include "progress/menu_new.h"
#include "tests/content/menu_fixture.h"

namespace lr {
namespace {

/// The real "Upgrade" scene in single player, its opening played.
class UpgradeSceneTest : public MenuFixture {
protected:
    // Ismultiplayer is static and outlives a test, so it is set at each opening instead of being
    // assumed. Store values the scene should open with must be written before this call.
    void openStore() {
        Menu_New::Ismultiplayer = false;
        load("Upgrade");
        seconds(2);
    }
    Boardupgrade& shop() { return the<Boardupgrade>(); }
    std::string buySprite() { return spriteName(*engine->find("Buy")); }
    // The default of -1 lies outside the valid levels 0 to 5, so a missing key cannot pass for
    // level 0.
    int level(std::string_view key) { return store().getInt(key, -1); }
};

TEST_F(UpgradeSceneTest, FreshStoreOwnsBoardOneAtLevelZeroAndPricesTheOthers) {
    openStore();
    EXPECT_EQ(store().getInt(SavedKeys::LivesKey), 3);
    EXPECT_EQ(store().getText(SavedKeys::BoardsKey), "1000000000");
    for (const auto& p : Boardupgrade::powerUps) {
        EXPECT_EQ(level(p.levelKey), 0) << p.levelKey;
        EXPECT_GE(spriteAlpha(*engine->find(p.buyButton)), 0.5f) << p.buyButton;
        EXPECT_EQ(spriteName(*engine->find(p.display)), "Level0");
    }
    // The first board is a stop: Count stays at 1 and does not wrap round to 10.
    tap("Previous");
    EXPECT_EQ(Boardupgrade::Count, 1) << "\"Previous\" on the first board";
    // Prices are indexed from 0 but boards from 1, so board 4 reads prices[3], which is 4000.
    // Board 1 is owned from the start and shows 0. boardNames below is indexed by the board number
    // itself.
    const int prices[] = {0, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000};
    for (int board = 1; board <= 10; ++board) {
        SCOPED_TRACE("board " + std::to_string(board));
        EXPECT_EQ(Boardupgrade::Count, board);
        EXPECT_EQ(shop().priceShown(), prices[board - 1]);
        EXPECT_EQ(buySprite(), board == 1 ? "Unlock1" : "Lock1");
        EXPECT_EQ(menu_objects::textOf(engine->find("Boardname")),
                  Boardupgrade::boardNames[static_cast<std::size_t>(board)]);
        // The tenth pass taps "Next" with the last board already shown, which is what the check
        // after the loop relies on.
        tap("Next");
    }
    EXPECT_EQ(Boardupgrade::Count, 10) << "\"Next\" on the last board";
    // The row glides to the last board's spot.
    seconds(3);
    EXPECT_NEAR(engine->find("Boards")->transform().position().x, 54.8f, 0.05f);
}

TEST_F(UpgradeSceneTest, FifthLevelUpFadesTheButtonAndLaterTapsChangeNothing) {
    // Five magnet levels leave 1000 of these 26000 coins, so together they cost 25000.
    store().setInt(SavedKeys::CoinsKey, 26000);
    openStore();
    tap("Stall");
    seconds(1.1);
    EXPECT_NEAR(engine->find("Stallobj")->transform().localPosition().x, 0, 0.01f);
    for (int i = 1; i <= 5; ++i) {
        tap("Magnetbuy");
        EXPECT_EQ(level(SavedKeys::MagnetLevelKey), i);
    }
    EXPECT_EQ(store().getInt(SavedKeys::CoinsKey), 1000);
    EXPECT_EQ(spriteName(*engine->find("Magnetstatus")), "Level5");
    seconds(0.6);
    EXPECT_NEAR(spriteAlpha(*engine->find("Magnetbuy")), 0.2f, 0.01f);
    // With only 1000 coins left, an unchanged level could just mean too little money. The top-up
    // to 9000 points to the level cap as the reason, and the rocket bought below shows that these
    // coins do buy.
    store().setInt(SavedKeys::CoinsKey, 9000);
    tap("Magnetbuy");
    EXPECT_EQ(level(SavedKeys::MagnetLevelKey), 5);
    EXPECT_EQ(store().getInt(SavedKeys::CoinsKey), 9000);
    // The other power-ups are untouched and still for sale.
    tap("Rocketbuy");
    EXPECT_EQ(level(SavedKeys::RocketLevelKey), 1);
    EXPECT_EQ(level(SavedKeys::ShieldLevelKey), 0);
}

TEST_F(UpgradeSceneTest, WithoutTheCoinsNothingIsBoughtAndThePopUpRuns) {
    // One coin short of board 2's price of 2000, the board a single "Next" brings up.
    store().setInt(SavedKeys::CoinsKey, 1999);
    openStore();
    auto popupY = [&] { return engine->find("No Cash")->transform().position().y; };
    tap("Next");
    tap("Buy");
    EXPECT_EQ(store().getText(SavedKeys::BoardsKey), "1000000000");
    // The pop-up stands at 0.89 after 0.6 seconds and at 1.5 after 2.1. The failed key purchase
    // further down must start the same run over again.
    seconds(0.6);
    EXPECT_NEAR(popupY(), 0.89f, 0.01f);
    seconds(1.5);
    EXPECT_NEAR(popupY(), 1.5f, 0.01f);
    tap("Stall");
    seconds(1.1);
    tap("Keybuy");
    EXPECT_EQ(level(SavedKeys::KeyLevelKey), 0);
    EXPECT_EQ(store().getInt(SavedKeys::CoinsKey), 1999);
    seconds(0.6);
    EXPECT_NEAR(popupY(), 0.89f, 0.01f);
}

TEST_F(UpgradeSceneTest, ABoardNumberOutsideOneToTenIsALogLineAndBuysNothing) {
    store().setInt(SavedKeys::CoinsKey, 50000);
    openStore();
    // 0 and 11 are the nearest numbers outside the range. BuyBoard is called directly because the
    // arrows stop at 1 and 10, and with 50000 coins a refusal cannot be for lack of money.
    for (int n : {0, 11, -3}) {
        SCOPED_TRACE(n);
        shop().BuyBoard(n);
        EXPECT_TRUE(engine->log().contains("there is no board " + std::to_string(n) + " to buy"));
        EXPECT_EQ(store().getInt(SavedKeys::CoinsKey), 50000);
        EXPECT_EQ(store().getText(SavedKeys::BoardsKey), "1000000000");
    }
    shop().BuyBoard(10);
    EXPECT_EQ(store().getText(SavedKeys::BoardsKey), "1000000001") << "10 is the last board";
}

TEST_F(UpgradeSceneTest, BuyingABoardThenBuyOnItRidesItThroughTheRelay) {
    store().setInt(SavedKeys::CoinsKey, 2000);
    openStore();
    tap("Next");
    tap("Buy");
    EXPECT_EQ(store().getText(SavedKeys::BoardsKey), "1100000000");
    EXPECT_EQ(store().getInt(SavedKeys::CoinsKey), 0);
    EXPECT_EQ(engine->activeScene(), "Upgrade");
    // The same button now rides, because the first tap made the board owned. The ride goes to
    // "Loading" first, which finds the scene to open next in Loading::levelName.
    tap("Buy");
    EXPECT_EQ(engine->activeScene(), "Loading");
    EXPECT_EQ(Loading::levelName, "TGame_singleplayer");
    EXPECT_EQ(Boardupgrade::Count, 2);
    EXPECT_TRUE(waitForScene("TGame_singleplayer", 2));
}

TEST_F(UpgradeSceneTest, BackAndEscapeLeaveForTheMenuOnceTheStallIsClosed) {
    openStore();
    tap("Stall");
    // With the stall open, Escape only slides it back to x -7 and the scene stays. "Back" leaves
    // once the stall is shut.
    engine->system<Input>()->injectKey(Key::Escape, true);
    seconds(1.1);
    EXPECT_FALSE(shop().stallOpen());
    EXPECT_NEAR(engine->find("Stallobj")->transform().localPosition().x, -7, 0.01f);
    EXPECT_EQ(engine->activeScene(), "Upgrade");
    tap("Back");
    EXPECT_EQ(engine->activeScene(), "Menu");
}

TEST_F(UpgradeSceneTest, BadStoredValuesAreLoggedAndLeftAsTheyAre) {
    struct Case {
        std::string_view key;
        std::string text;  ///< empty: store `number` instead
        int number;
        const char* logged;
    };
    const Case cases[] = {
        {SavedKeys::CoinsKey, "lots", 0, "holds the text \"lots\" where a count belongs"},
        {SavedKeys::BoardsKey, "1x", 0, "not ten \"0\"/\"1\" flags"},
        {SavedKeys::MagnetLevelKey, "", 9, "outside 0 to 5"},
        {SavedKeys::ShieldLevelKey, "", -4, "outside 0 to 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key));
        // The store is emptied for each case, so a bad value from the case before cannot cause
        // this one's log line.
        restart();
        store().deleteAll();
        c.text.empty() ? store().setInt(c.key, c.number) : store().setText(c.key, c.text);
        openStore();
        EXPECT_TRUE(engine->log().contains(c.logged));
        // Whatever is stored, board 1 rides and buying with no coins changes nothing.
        tap("Next");
        tap("Buy");
        tap("Previous");
        tap("Buy");
        EXPECT_EQ(engine->activeScene(), "Loading");
        // The bad value must read back unchanged: the scene reports it but neither repairs nor
        // overwrites it.
        if (c.text.empty()) {
            EXPECT_EQ(store().getInt(c.key), c.number);
        } else {
            EXPECT_EQ(store().getText(c.key), c.text);
        }
    }
}

}  // namespace
}  // namespace lr
