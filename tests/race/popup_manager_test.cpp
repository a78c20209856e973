/*
 * Checks the race's popups: the countdown that releases the riders, the handling of a lost
 * connection and the busy wheel. The countdown runs over several beats and clears every rider's
 * Isstop when the last has faded. A connection failure is acted on according to the static
 * MatchState, so each test sets that state first.
 */
#include "race/popup_manager.h"

#include <gtest/gtest.h>

#include "race/aiplayer.h"
#include "race/multi_setup.h"
#include "race/tarn_multi_manager.h"
#include "tests/race/race_fixture.h"

namespace lr::test {
namespace {

using Popups = RaceTest;

TEST_F(Popups, TheCountdownLetsTheRidersGoOnceAfterItsFourthFade) {
    AIplayer& a = opponent("p2");
    AIplayer& b = opponent("p3");
    frames(1);
    popups->startCountdown();
    EXPECT_TRUE(popups->timerPop->activeSelf());
    // The fourth fade ends between 3.6 and 3.8 s, so the two checks lie just before and just after
    // the release.
    seconds(3.6);
    EXPECT_TRUE(a.Isstop && b.Isstop) << "let go before the last beat faded";
    EXPECT_EQ(popups->beatsCompleted, 3);
    seconds(0.2);
    EXPECT_FALSE(a.Isstop || b.Isstop);
    EXPECT_EQ(popups->beatsCompleted, 4);
    EXPECT_EQ(popups->beatsShown, 3);
    EXPECT_FALSE(popups->timerPop->activeSelf());
    // Stopped again by hand: if the countdown fired a second time, it would clear this flag.
    a.Isstop = true;
    seconds(3);
    EXPECT_TRUE(a.Isstop) << "a second release";
    EXPECT_EQ(logged("tarntm 123 is done.."), 5);  // four "...?" and one ".."
}

TEST_F(Popups, AFailureOnTheResultsPageChangesNothing) {
    MatchState::MyGameState = GameState::InRankingPage;
    popups->onConnectionFailed(true);
    EXPECT_FALSE(popups->connectionFailPop->activeSelf());
    EXPECT_EQ(MatchState::MyGameState, GameState::InRankingPage);
}

TEST_F(Popups, AFailureMidRaceShowsItsPopupAndGoesBackToTheLobby) {
    MatchState::MyGameState = GameState::Playing;
    // These two are opened first, so that the failure has something to close.
    popups->synicingplayerPop->setActive(true);
    popups->timerPop->setActive(true);
    popups->onConnectionFailed(true);
    EXPECT_TRUE(popups->connectionFailPop->activeSelf());
    EXPECT_TRUE(popups->blurBoard->activeSelf());
    EXPECT_FALSE(popups->synicingplayerPop->activeSelf());
    EXPECT_FALSE(popups->timerPop->activeSelf());
    EXPECT_EQ(MatchState::MyGameState, GameState::SettingUp);
    EXPECT_TRUE(MultiSetup::openAsLobby) << "the lobby would pass the player on to the store";
    // The change of scene takes effect in the next frame.
    frames(1);
    EXPECT_EQ(engine.activeScene(), "selectYourGameMode");
}

TEST_F(Popups, TheWheelTurnsOnlyWhileBusy) {
    popups->hideBusy();
    frames(30);
    // The half second while hidden has not moved the wheel from its starting angle of 10.
    EXPECT_FLOAT_EQ(popups->wheelAngle, 10.0f);
    popups->showLoading();
    EXPECT_TRUE(popups->loadingscreen->activeSelf());
    frames(60);
    // Sixty frames are one second, which adds about 100 to the 10 it started from.
    EXPECT_NEAR(popups->wheelAngle, 110.0f, 2.0f);
    popups->hideBusy();
    frames(30);
    EXPECT_NEAR(popups->wheelAngle, 110.0f, 2.0f);
}

}  // namespace
}  // namespace lr::test
