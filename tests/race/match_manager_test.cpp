#include <gtest/gtest.h>

#include "race/aiplayer.h"
#include "race/popup_manager.h"
#include "race/tarn_multi_manager.h"
#include "tests/race/race_fixture.h"

namespace lr::test {
namespace {

std::vector<std::uint8_t> bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

using MatchManager = RaceTest;

TEST_F(MatchManager, ReadyCountsEachParticipantOnceAndStartsOneCountdown) {
    manager->requiredPlayerstoStart = 4;
    for (const char* id : {"p1", "p2", "p2", "p3"}) manager->onRealTimeMessage(id, bytes("Z"));
    EXPECT_FALSE(manager->checkIsAllReady()) << "a repeated report counted twice";
    EXPECT_FALSE(popups->timerPop->activeSelf());
    manager->onRealTimeMessage("p4", bytes("Z"));
    EXPECT_TRUE(manager->checkIsAllReady());
    EXPECT_TRUE(manager->gameReady);
    EXPECT_TRUE(popups->timerPop->activeSelf()) << "the countdown did not open";
    // Once ready, a further report falls through and starts nothing more.
    manager->onRealTimeMessage("p5", bytes("Z"));
    EXPECT_EQ(manager->readyStatusDict.size(), 4u);
}

TEST_F(MatchManager, TheLocalRiderCountsAmongTheReady) {
    manager->requiredPlayerstoStart = 2;
    manager->onRealTimeMessage("p2", bytes("Z"));
    EXPECT_FALSE(manager->gameReady);
    manager->onLocalReady();
    EXPECT_TRUE(manager->checkIsAllReady()) << "a two-rider race would never start";
}

TEST_F(MatchManager, ADuplicateFinishChangesNothingAndWarns) {
    opponent("p2");
    MatchState::MyGameState = GameState::Playing;
    manager->onFinishNotification("p2", "(0.00, 1.00, 840.25)");
    EXPECT_EQ(MatchState::MyGameState, GameState::Finished);
    manager->onFinishNotification("p2", "(5.00, 1.00, 999.00)");
    EXPECT_EQ(manager->finishedPlayers.size(), 1u);
    EXPECT_FLOAT_EQ(manager->finishDistance("p2"), 840.25f);
    EXPECT_EQ(logged("tarntm Received duplicate finish notification for p2"), 1);
    EXPECT_FLOAT_EQ(manager->finishDistance("nobody"), 0.0f);
}

TEST_F(MatchManager, AFinishWhileSettingUpIsRecordedButLeavesTheState) {
    manager->onFinishNotification("p2", "(0.00, 1.00, 10.00)");
    EXPECT_TRUE(manager->finishedPlayers.contains("p2"));
    EXPECT_EQ(MatchState::MyGameState, GameState::SettingUp);
}

TEST_F(MatchManager, ResetMatchRestoresThePlayersNeededAndEmptiesTheTables) {
    EXPECT_EQ(manager->savedRequiredPlayers, 4);
    manager->requiredPlayerstoStart = 2;  // a quick race
    manager->onRealTimeMessage("p2", bytes("Z"));
    manager->addCharName("p2", "Player3");
    MatchState::MyGameState = GameState::Finished;
    manager->resetMatch();
    EXPECT_EQ(manager->requiredPlayerstoStart, 4);
    EXPECT_EQ(MatchState::MyGameState, GameState::SettingUp);
    EXPECT_TRUE(manager->readyStatusDict.empty());
    EXPECT_TRUE(manager->allPlayersCharNamesDict.empty());
    EXPECT_EQ(TarnMultiManager::currentThemename, "0");
    EXPECT_TRUE(popups->busyWheel);
}

TEST_F(MatchManager, TheLastRiderLookStartsTheRace) {
    manager->requiredPlayerstoStart = 2;
    manager->addCharName("me", "Player1");
    EXPECT_EQ(MatchState::MyGameState, GameState::SettingUp);
    popups->waitingPop->setActive(true);
    manager->addCharName("p2", "Player4");
    EXPECT_EQ(MatchState::MyGameState, GameState::Playing);
    EXPECT_FALSE(popups->waitingPop->activeSelf());
    EXPECT_TRUE(popups->synicingplayerPop->activeSelf());
}

TEST_F(MatchManager, TheLocalFinishStopsEveryRiderAndCrownsTheEarlierOfTwoCloseFinishes) {
    AIplayer& other = opponent("p2");
    AIplayer& me = opponent(manager->ownId(), {0, 2.2f, 5});
    MatchState::MyGameState = GameState::Playing;
    other.Isstop = me.Isstop = false;
    manager->finishLocalRace();
    EXPECT_EQ(MatchState::MyGameState, GameState::Finished);
    EXPECT_TRUE(other.Isstop);
    // The other rider crossed too, a little earlier by its own clock.
    manager->onRealTimeMessage("p2", bytes("end_(0.00, 1.00, 2600.00)_-1.00"));
    const auto places = manager->places();
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].participantId, "p2");
    EXPECT_EQ(places[1].participantId, manager->ownId());
}

}  // namespace
}  // namespace lr::test
