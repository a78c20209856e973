// The race's screens as a player sees them: the lobby, the waiting pop-up, the countdown, a
// race with four riders and the results. Pictures go to $LR_SHOT_DIR when it is set.

#include <gtest/gtest.h>

#include "game/match_state.h"
#include "race/aiplayer.h"
#include "race/multi_setup.h"
#include "race/popup_alpha.h"
#include "race/popup_manager.h"
#include "race/race_results.h"
#include "race/race_room_flow.h"
#include "race/tarn_multi_manager.h"
#include "runner/player.h"
#include "tests/content/drawn_game.h"

namespace lr {
namespace {

using RaceScreensDrawTest = DrawnGame;

/// How many pixels of a picture's region are near `r, g, b`.
int count(const Image& image, const GuiRect& region, int r, int g, int b) {
    int n = 0;
    for (int y = static_cast<int>(region.y); y < static_cast<int>(region.y + region.height); ++y) {
        for (int x = static_cast<int>(region.x); x < static_cast<int>(region.x + region.width);
             ++x) {
            if (near(image.at(x, y), r, g, b, 30)) ++n;
        }
    }
    return n;
}

TEST_P(RaceScreensDrawTest, FromTheLobbyThroughTheCountdownToTheResults) {
    MultiSetup::openAsLobby = true;
    boot("selectYourGameMode");
    seconds(1);
    EXPECT_EQ(engine_->activeScene(), "selectYourGameMode") << "the lobby passed on to the store";
    shot("race_lobby");

    PopupManager* popups = PopupManager::mee;
    ASSERT_NE(popups, nullptr);
    popups->waitingNote = "Looking for another rider";
    for (const Ref<GameObject>* p :
         {&popups->waitingPop, &popups->waitingPopClose, &popups->blurBoard})
        popups->showPopup(*p, true);
    shot("race_waiting");
    for (const Ref<GameObject>* p :
         {&popups->waitingPop, &popups->waitingPopClose, &popups->blurBoard})
        popups->showPopup(*p, false);

    ASSERT_NE(RaceRoomFlow::mee, nullptr);
    RaceRoomFlow::mee->startComputerRace(3);
    seconds(1);
    ASSERT_EQ(engine_->activeScene(), "TGame");
    // The rider is ready 2 s after it starts; the first beat then fades in over half a second.
    const auto* beat = popups->timerPop->getComponent<PopupAlpha>();
    ASSERT_NE(beat, nullptr);
    for (int i = 0; i < 600 && !(popups->timerPop->activeSelf() && beat->alpha() > 0.99f); ++i)
        seconds(1.0 / 60);
    const Image& countdown = shot("race_countdown");
    const float w = static_cast<float>(GetParam().width);
    const float h = static_cast<float>(GetParam().height);
    EXPECT_GT(count(countdown, {w * 0.4f, h * 0.25f, w * 0.2f, 160}, 255, 217, 51), 200)
        << "no big gold 3 in the middle of the screen";

    seconds(6);  // let go, up to speed, and the computer riders spread to their lanes
    ASSERT_EQ(TarnMultiManager::mee->allPlayersDict.size(), 4u);
    for (const auto& [id, rider] : TarnMultiManager::mee->allPlayersDict)
        EXPECT_FALSE(rider->Isstop) << id << " was never let go";
    shot("race_four_riders");

    // On to the finish: the player's rider is put just short of the line.
    Player* me = Player::Mee;
    ASSERT_NE(me, nullptr);
    const GameObject* end = engine_->find("TheEnd");
    ASSERT_NE(end, nullptr);
    me->transform().setPosition(end->transform().position() + glm::vec3(0, -1, -20));
    seconds(5);
    EXPECT_EQ(MatchState::MyGameState, GameState::InRankingPage);
    EXPECT_TRUE(TarnMultiManager::isInRankingPage);
    shot("race_results");
}

INSTANTIATE_TEST_SUITE_P(Screens, RaceScreensDrawTest,
                         ::testing::Values(Screen{1280, 720}, Screen{720, 1280}),
                         DrawnGame::screenName);

}  // namespace
}  // namespace lr
