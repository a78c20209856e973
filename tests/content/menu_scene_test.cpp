/*
 * Plays the "Menu" scene through taps on named objects and checks the carousel, purchases,
 * settings panel, hover look and music, as well as the splash that leads there. Many tests start
 * with openCarousel() and then compare the menu's state with what the store, sprites, texts and
 * log say. Tests about lasting choices call restart(), which swaps the engine but keeps the saved
 * values. Pointers and references into a scene belong to the engine they came from and must be
 * fetched again after that.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/saved_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/share_sheet.h"
#include "platform/services/url_opener.h"
#include "presentation/bg_sound_manager.h"
#include "presentation/camera_tap.h"
#include "presentation/hover_effect.h"
#include "presentation/menu_objects.h"
#include "presentation/menu_sprite.h"
#include "progress/boardupgrade.h"
#include "progress/menu_new.h"
#include "tests/content/menu_fixture.h"

namespace lr {
namespace {

/// The real "Menu" scene, the carousel open on rider 1 once the opening has played.
class MenuSceneTest : public MenuFixture {
protected:
    // The first wait lets PLAY grow in, since it takes no tap before that; the second lets the
    // carousel open. On return the menu is in "selChar".
    void openCarousel() {
        load("Menu");
        seconds(1.5);
        tap("Menuplay");
        seconds(2);
        ASSERT_EQ(menu().menuState(), "selChar");
    }
    Menu_New& menu() { return the<Menu_New>(); }
    // The confirm button's sprite shows the lock state of the rider on display: "Unlock" for an
    // owned rider, "Lock" for one still to be bought.
    std::string buySprite() { return spriteName(*engine->find("UpgradeBuy")); }
    // Measured relative to the rider's parent, so the expected numbers hold wherever that parent
    // stands.
    float riderX(int rider) {
        return engine->find("Player" + std::to_string(rider))->transform().localPosition().x;
    }
};

// At a tenth of a second PLAY and the buttons under it still stand on one point, and a tap
// aimed at PLAY met RACE, the newest of them; a button that has not grown in takes no tap.
TEST_F(MenuSceneTest, ATapBeforePlayHasGrownInPressesNothing) {
    load("Menu");
    for (const double at : {0.1, 0.8}) {
        SCOPED_TRACE(at);
        // The times are points on the engine's clock, not waits. The first pass ends a little
        // after 0.15 s, so the second waits a bit under 0.65 s to reach 0.8.
        seconds(at - engine->time().unscaledTime);
        tap("Menuplay");
        seconds(0.05);
        ASSERT_EQ(engine->activeScene(), "Menu") << "RACE opened the lobby";
        EXPECT_EQ(menu().menuState(), "menu");
    }
    seconds(1.4);
    tap("Menuplay");
    seconds(0.1);
    EXPECT_EQ(menu().menuState(), "selChar");
}

TEST_F(MenuSceneTest, FreshInstallOwnsRiderOneAndShowsEveryOtherRidersNameAndPrice) {
    openCarousel();
    EXPECT_EQ(store().getText(SavedKeys::CharactersKey), "1000000000");
    const int prices[] = {0, 5000, 10000, 25000, 30000, 50000, 75000, 100000, 200000, 500000};
    // Names are compared whole, including the space before the first and the one after the third.
    const char* names[] = {" Orson Vale", "Lena Quill", "Tove ",  "Milo Sterne", "Flint",
                           "Renzo",       "Nico Blaze", "Anselm", "Wes Corrin",  "Ines Marlow"};
    for (int rider = 1; rider <= 10; ++rider) {
        SCOPED_TRACE("rider " + std::to_string(rider));
        EXPECT_EQ(Menu_New::myIndex, rider);
        EXPECT_EQ(menu().priceShown(), prices[rider - 1]);
        EXPECT_EQ(menu_objects::textOf(engine->find("Charactercash")),
                  std::to_string(prices[rider - 1]));
        EXPECT_EQ(buySprite(), rider == 1 ? "Unlock" : "Lock");
        EXPECT_EQ(menu_objects::textOf(engine->find("Chractername")), names[rider - 1]);
        // On the tenth pass this steps past the end, which leaves rider 10 chosen.
        tap("UpgradeNext");
        seconds(0.2);
    }
    EXPECT_EQ(engine->log().contractErrors(), 0);
}

TEST_F(MenuSceneTest, BuyingARiderNeedsItsWholePriceAndLeavesTheRest) {
    struct Case {
        int coins;
        bool bought;
        int coinsAfter;
    };
    // Rider 2 costs 5000: the exact price leaves 0, one coin less is refused and stays 4999, and
    // 7500 leaves 2500.
    for (const Case c : {Case{5000, true, 0}, Case{4999, false, 4999}, Case{7500, true, 2500}}) {
        SCOPED_TRACE(c.coins);
        // Each case needs a new engine for its log: the second logs "NO cash" and the third
        // expects no such line. The folder carries earlier purchases over, so the store is emptied
        // after the restart and before the menu loads.
        restart();
        store().deleteAll();
        store().setInt(SavedKeys::CoinsKey, c.coins);
        openCarousel();
        tap("UpgradeNext");
        tap("UpgradeBuy");
        EXPECT_EQ(store().getInt(SavedKeys::CoinsKey), c.coinsAfter);
        EXPECT_EQ(store().getText(SavedKeys::CharactersKey),
                  c.bought ? "1100000000" : "1000000000");
        EXPECT_EQ(buySprite(), c.bought ? "Unlock" : "Lock");
        EXPECT_EQ(engine->log().contains("NO cash"), !c.bought);
        EXPECT_EQ(engine->activeScene(), "Menu") << "buying must not confirm";
        // The pop-up slides in, holds, and slides back out.
        seconds(0.6);
        const float shown = engine->find("No Cash")->transform().position().y;
        // The pop-up is parked at -1.5 and holds at 0.24 while shown; after a purchase it is still
        // parked.
        EXPECT_NEAR(shown, c.bought ? -1.5f : 0.24f, 0.01f);
        seconds(1.5);
        EXPECT_NEAR(engine->find("No Cash")->transform().position().y, -1.5f, 0.01f);
    }
}

TEST_F(MenuSceneTest, ARiderNumberOutsideOneToTenIsALogLineAndChangesNothing) {
    // Coins in hand make a wrongly accepted purchase visible as a lower balance.
    store().setInt(SavedKeys::CoinsKey, 50000);
    openCarousel();
    const std::string sprite = buySprite();
    for (int n : {0, 11}) {
        SCOPED_TRACE(n);
        // Called directly because taps cannot produce these numbers: the carousel stops at 1 and
        // at 10.
        menu().BuyCharacter(n);
        menu().ShowLockState(n);
        EXPECT_TRUE(engine->log().contains("there is no rider " + std::to_string(n)));
        EXPECT_EQ(store().getInt(SavedKeys::CoinsKey), 50000);
        EXPECT_EQ(store().getText(SavedKeys::CharactersKey), "1000000000");
        EXPECT_EQ(buySprite(), sprite);
    }
}

TEST_F(MenuSceneTest, StepsPastEitherEndKeepTheRiderButStillRedoTheLayout) {
    openCarousel();
    // Knock the chosen rider off its spot: only a fresh layout puts it back.
    engine->find("Player1")->transform().setLocalPosition({7, -1.4f, -4});
    tap("UpgradePrevious");
    seconds(1.1);
    EXPECT_EQ(Menu_New::myIndex, 1);
    EXPECT_NEAR(riderX(1), -3, 0.01f);
    EXPECT_EQ(buySprite(), "Unlock");
    // Nine steps lead from rider 1 to rider 10; the tap further down is the one past the end.
    for (int i = 0; i < 9; ++i) tap("UpgradeNext");
    ASSERT_EQ(Menu_New::myIndex, 10);
    engine->find("Player10")->transform().setLocalPosition({7, -1.4f, -4});
    tap("UpgradeNext");
    seconds(1.1);
    EXPECT_EQ(Menu_New::myIndex, 10);
    EXPECT_NEAR(riderX(10), -3, 0.01f);
    EXPECT_EQ(buySprite(), "Lock");
    // Riders before the chosen one line up a stand apart on its other side.
    EXPECT_NEAR(riderX(9), -3 + Menu_New::kSlotSpacing, 0.01f);
    EXPECT_NEAR(riderX(1), -3 + 9 * Menu_New::kSlotSpacing, 0.01f);
}

TEST_F(MenuSceneTest, CarouselLaysRidersOutAroundTheChosenOne) {
    openCarousel();
    for (int i = 0; i < 4; ++i) tap("UpgradeNext");  // rider 5
    seconds(1.1);
    // One line in rider order, a stand apart: a table of five places piled every earlier rider
    // on one stand and put the next one where the one after it belongs.
    for (int rider = 1; rider <= 10; ++rider) {
        // The chosen rider stands at -3 and later riders follow towards lower x. With rider 5
        // chosen, rider 4 is one spacing above -3, rider 6 one below, and rider 10 five below.
        EXPECT_NEAR(riderX(rider), -3 - Menu_New::kSlotSpacing * static_cast<float>(rider - 5),
                    0.01f)
            << rider;
    }
}

TEST_F(MenuSceneTest, AJustBoughtRiderIsConfirmedByTheNextTapAndTheStoreKnowsIt) {
    store().setInt(SavedKeys::CoinsKey, 5000);
    openCarousel();
    tap("UpgradeNext");
    // The same button does two jobs: this tap buys the locked rider, and the next one, now that it
    // is owned, confirms it.
    tap("UpgradeBuy");
    ASSERT_EQ(buySprite(), "Unlock");
    tap("UpgradeBuy");
    ASSERT_TRUE(waitForScene("Upgrade", 2));
    EXPECT_EQ(Menu_New::myIndex, 2);
    EXPECT_FALSE(Menu_New::Ismultiplayer);
    // The list ends with the scene now running, "Upgrade", so the entry before it is the one
    // passed through on the way.
    EXPECT_EQ(engine->visitedScenes().end()[-2], "selectYourGameMode");
    seconds(0.1);
    EXPECT_EQ(Boardupgrade::charSelected, "Player2");
}

// MORE GAMES opened a placeholder address; without one configured there is no button.
TEST_F(MenuSceneTest, WithoutAConfiguredPageThereIsNoMoreGamesButton) {
    moreGamesAddress.clear();
    restart();
    load("Menu");
    seconds(0.1);
    EXPECT_EQ(engine->find("Moregames"), nullptr);
    // Shows that the settings controls were built, so the missing button is not just a missing
    // panel.
    EXPECT_NE(engine->find("SettingsClose"), nullptr);
}

TEST_F(MenuSceneTest, SettingsPanelMutesForGoodAndEscapeStepsBack) {
    openCarousel();
    tap("UpgradeSettings");
    EXPECT_EQ(menu().menuState(), "sett");
    // The settings asked for an interstitial; a new player is spared it.
    EXPECT_TRUE(engine->log().contains("AdMediationManager: no interstitial now: run 0"));
    seconds(1.1);
    // The panel slides in its screen frame (content/menu/menu_layout.h).
    EXPECT_NEAR(engine->find("settingsGroup")->transform().localPosition().y, 0, 0.01f);
    tap("Soundoff");
    // The default of -1 tells a key that was never written from a stored 0, which matters when the
    // sound is switched back on below.
    EXPECT_EQ(store().getInt(SavedKeys::SoundMutedKey, -1), 1);
    EXPECT_TRUE(BGSoundManager::Instance(*engine).IsMuted());
    EXPECT_EQ(spriteName(*engine->find("Soundoff")), "Mute");
    tap("Moregames");
    ASSERT_EQ(engine->system<UrlOpener>()->opened().size(), 1u);
    // rfind with start position 0 can match only at the beginning, so this is a prefix test.
    EXPECT_EQ(engine->system<UrlOpener>()->opened()[0].rfind("https://", 0), 0u);

    // Escape closes the panel, then the carousel.
    engine->system<Input>()->injectKey(Key::Escape, true);
    seconds(0.05);
    // Released so that the second Escape arrives as a new press.
    engine->system<Input>()->injectKey(Key::Escape, false);
    seconds(1.1);
    EXPECT_EQ(menu().menuState(), "selChar");
    EXPECT_NEAR(engine->find("settingsGroup")->transform().localPosition().y, 10, 0.01f);
    engine->system<Input>()->injectKey(Key::Escape, true);
    seconds(0.05);
    EXPECT_EQ(menu().menuState(), "menu");

    // The new engine brings its own Input, so the Escape still held above does not carry over.
    restart();
    load("Menu");
    seconds(0.1);
    EXPECT_TRUE(BGSoundManager::Instance(*engine).IsMuted()) << "\"sss\" did not survive a restart";
    EXPECT_EQ(spriteName(*engine->find("Soundoff")), "Mute");
    // PLAY and the buttons under it grow in from one point; a tap waits until they stand apart.
    seconds(1.4);
    tap("Menuplay");
    seconds(2);
    tap("UpgradeSettings");
    seconds(1.1);
    tap("Soundoff");
    EXPECT_EQ(store().getInt(SavedKeys::SoundMutedKey, -1), 0);
    EXPECT_FALSE(BGSoundManager::Instance(*engine).IsMuted());
}

TEST_F(MenuSceneTest, SettingsSwitchAnalyticsOffForGoodOpenThePrivacyPageAndShare) {
    openCarousel();
    tap("UpgradeSettings");
    seconds(1.1);
    GameObject* label = &engine->find("AnalyticsSwitch")->transform().find("label")->gameObject();
    EXPECT_EQ(menu_objects::textOf(label), "ANALYTICS: ON");
    tap("AnalyticsSwitch");
    EXPECT_EQ(store().getInt(SavedKeys::AnalyticsOnKey, -1), 0);
    EXPECT_EQ(menu_objects::textOf(label), "ANALYTICS: OFF");
    tap("PrivacyPolicy");
    ASSERT_EQ(engine->system<UrlOpener>()->opened().size(), 1u);
    EXPECT_EQ(engine->system<UrlOpener>()->opened()[0], "https://example.org/privacy");
    tap("ShareGame");
    ASSERT_EQ(engine->system<ShareSheet>()->shared().size(), 1u);
    // This is the storePageAddress set in MenuFixture::boot(); the shared text may have other
    // words round it.
    EXPECT_NE(engine->system<ShareSheet>()->shared()[0].find("https://example.org/lanerider"),
              std::string::npos);
    EXPECT_TRUE(engine->log().contains("touched"));

    restart();
    openCarousel();
    // The earlier label went with the first engine, so it has to be looked up again.
    label = &engine->find("AnalyticsSwitch")->transform().find("label")->gameObject();
    EXPECT_EQ(menu_objects::textOf(label), "ANALYTICS: OFF") << "the choice outlives the game";
}

TEST_F(MenuSceneTest, SplashGoesOnToTheMenuAfterFiveSecondsOrAtATap) {
    load("Splash");
    seconds(4.9);
    EXPECT_EQ(engine->activeScene(), "Splash");
    // 4.9 s and this 0.2 s make 5.1 s, so the change must fall between the two checks.
    seconds(0.2);
    EXPECT_EQ(engine->activeScene(), "Menu");

    load("Splash");
    seconds(0.5);
    // Only the press is injected: the splash leaves on the touch and does not wait for the
    // release.
    input().injectPointerDown({640, 360});
    seconds(0.05);
    EXPECT_EQ(engine->activeScene(), "Menu");
    EXPECT_EQ(engine->activeSceneIndex(), 1);
}

TEST_F(MenuSceneTest, AButtonUnderTheMouseDarkensAShadeUntilTheMouseLeavesIt) {
    load("Menu");
    seconds(1.5);
    GameObject& play = *engine->find("Menuplay");
    const HoverEffect& hover = *play.getComponent<HoverEffect>();
    // Kept as a reference so that the checks below read the texture as it is after each pointer
    // move.
    const Material& look = play.getComponent<MeshRenderer>()->material();
    const glm::vec3 p = CameraTap::mainCamera(*engine)->worldToScreenPoint(
        play.transform().position(), input().screenSize());
    input().injectPointerMove({p.x, p.y});
    seconds(0.05);
    EXPECT_EQ(look.mainTexture, hover.HoverTexture);
    // A point in the corner of the screen, away from PLAY.
    input().injectPointerMove({2, 2});
    seconds(0.05);
    EXPECT_EQ(look.mainTexture, hover.NormalTexxture);
}

TEST_F(MenuSceneTest, TapsThatDoNotApplyToTheScreenShownAreIgnored) {
    load("Menu");
    seconds(1.5);
    auto& m = menu();
    // Calling HandleTap() directly skips the pointer's hit test, so this checks that the menu's
    // state rejects the names, not that the buttons are out of reach.
    for (const char* name :
         {"UpgradeBuy", "UpgradeNext", "SettingsClose", "upgradeBack", "nothing"})
        m.HandleTap(name);
    EXPECT_EQ(m.menuState(), "menu");
    EXPECT_EQ(Menu_New::myIndex, 1);
    EXPECT_EQ(engine->activeScene(), "Menu");
}

}  // namespace
}  // namespace lr

namespace lr {
namespace {

// The splash and the first seconds of a run were silent: the music waited for the menu, and
// in a run for six seconds.
TEST_F(MenuFixture, MusicPlaysFromTheSplashAndFromTheRunsFirstSecond) {
    // Gives the name of the clip being played, or an empty string for silence. The manager is
    // fetched on each call, so the answer stays right across scene loads.
    const auto playing = [this] {
        const AudioSource& s = BGSoundManager::Instance(*engine).source();
        return s.isPlaying() && s.clip() ? s.clip()->name() : std::string();
    };
    load("Splash");
    seconds(0.1);
    EXPECT_EQ(playing(), "Menubg");
    EXPECT_FALSE(BGSoundManager::Instance(*engine).IsMuted());

    load("TGame_singleplayer");
    seconds(0.5);
    // Silence would also differ from "Menubg", so it has to be ruled out separately.
    EXPECT_NE(playing(), "") << "the run's music plays at once";
    EXPECT_NE(playing(), "Menubg");

    // Who chose silence has it from the first frame on.
    store().setInt(SavedKeys::SoundMutedKey, 1);
    // The key was written straight to the store, past the sound manager; loading a scene is enough
    // for the choice to take effect, without a restart.
    load("Splash");
    seconds(0.1);
    EXPECT_TRUE(BGSoundManager::Instance(*engine).IsMuted());
}

}  // namespace
}  // namespace lr
