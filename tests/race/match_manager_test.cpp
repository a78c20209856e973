/*
 * Feeds the match manager the messages that other games would send and checks how it moves from
 * setting up through playing to finished. Ready reports ("Z") and character names fill tables
 * keyed by participant id, and the required number of players decides when the countdown or the
 * race begins. During the race "end_" messages carry a finish with its time and "halt_" messages
 * the place where a rider was stopped; from these each game works out the same ranking. MatchState
 * is static, so the tests set the state they need before sending anything.
 */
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
    // Four reports but only three different ids, one short of the four required.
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
    // Only one other rider can report in a race of two, so the local one has to fill the second
    // place.
    manager->onLocalReady();
    EXPECT_TRUE(manager->checkIsAllReady()) << "a two-rider race would never start";
}

TEST_F(MatchManager, ADuplicateFinishChangesNothingAndWarns) {
    opponent("p2");
    MatchState::MyGameState = GameState::Playing;
    manager->onFinishNotification("p2", "(0.00, 1.00, 840.25)");
    EXPECT_EQ(MatchState::MyGameState, GameState::Finished);
    // A different distance on purpose: if the repeat were stored, the distance would read 999 and
    // not 840.25.
    manager->onFinishNotification("p2", "(5.00, 1.00, 999.00)");
    EXPECT_EQ(manager->finishedPlayers.size(), 1u);
    EXPECT_FLOAT_EQ(manager->finishDistance("p2"), 840.25f);
    EXPECT_EQ(logged("tarntm Received duplicate finish notification for p2"), 1);
    // Asking for a rider without a finish gives 0 and is no error.
    EXPECT_FLOAT_EQ(manager->finishDistance("nobody"), 0.0f);
}

TEST_F(MatchManager, AFinishWhileSettingUpIsRecordedButLeavesTheState) {
    // The state is still the one for setting up here; only a race that is being played turns to
    // finished.
    manager->onFinishNotification("p2", "(0.00, 1.00, 10.00)");
    EXPECT_TRUE(manager->finishedPlayers.contains("p2"));
    EXPECT_EQ(MatchState::MyGameState, GameState::SettingUp);
}

TEST_F(MatchManager, ResetMatchRestoresThePlayersNeededAndEmptiesTheTables) {
    // The number to go back to is already saved before the test lowers the requirement.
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
    // One look of the two required, so nothing starts yet.
    manager->addCharName("me", "Player1");
    EXPECT_EQ(MatchState::MyGameState, GameState::SettingUp);
    // Opened by hand, so that its closing can be seen when the race starts.
    popups->waitingPop->setActive(true);
    manager->addCharName("p2", "Player4");
    EXPECT_EQ(MatchState::MyGameState, GameState::Playing);
    EXPECT_FALSE(popups->waitingPop->activeSelf());
    EXPECT_TRUE(popups->synicingplayerPop->activeSelf());
}

TEST_F(MatchManager, TheLocalFinishStopsEveryRiderAndCrownsTheEarlierOfTwoCloseFinishes) {
    AIplayer& other = opponent("p2");
    // The local rider is also found by its participant id, so it is created under the manager's
    // own id.
    AIplayer& me = opponent(manager->ownId(), {0, 2.2f, 5});
    MatchState::MyGameState = GameState::Playing;
    other.Isstop = me.Isstop = false;
    manager->finishLocalRace();
    EXPECT_EQ(MatchState::MyGameState, GameState::Finished);
    EXPECT_TRUE(other.Isstop);
    // The other rider crossed too, a little earlier by its own clock.
    manager->onRealTimeMessage("p2", bytes("end_(0.00, 1.00, 2600.00)_-1.00"));
    // The time, not the order of arrival, decides: p2 was heard of second but its -1.00 is the
    // earlier time.
    const auto places = manager->places();
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].participantId, "p2");
    EXPECT_EQ(places[1].participantId, manager->ownId());
}

TEST_F(MatchManager, EveryGameWeighsTheFinishesAndHaltsAsTheirMessagesCarryThem) {
    // The positions given here are this game's own view, and they differ on purpose from what the
    // messages say later.
    opponent(manager->ownId(), {0, 2.2f, 5});
    opponent("p2", {0, 2.2f, 900});
    opponent("p3", {0, 2.2f, 100});
    opponent("p4", {0, 2.2f, 50});
    MatchState::MyGameState = GameState::Playing;
    // Starts the race clock that raceTime() reads below.
    manager->onRidersReleased();
    // A race time between hundredths: the message rounds it, and this game must keep the
    // rounded time too, or a rider sending the same time is behind here and ahead there.
    seconds(1.0 / 3);
    char sent[16];
    std::snprintf(sent, sizeof sent, "%.2f", static_cast<double>(manager->raceTime()));
    // Makes sure the case is a real one: about 0.333 s goes out as "0.33", so the clock and the
    // message differ.
    ASSERT_NE(std::stof(sent), manager->raceTime());
    manager->finishLocalRace();
    manager->onRealTimeMessage("p2", bytes("end_(0.00, 1.00, 2600.00)_" + std::string(sent)));
    // The riders behind say where their race ended; this game's view of them (p2 stale at
    // 900, p3 at 100) does not count, and the page waits until every one has said.
    manager->onRealTimeMessage("p3", bytes("halt_(0.00, 1.00, 700.00)"));
    EXPECT_FALSE(manager->placesSettled()) << "p4 has not said";
    manager->onRealTimeMessage("p4", bytes("halt_(0.00, 1.00, 650.00)"));
    // The first halt of a rider counts. If this one replaced 650, p4 would move ahead of p3 with
    // its 700.
    manager->onRealTimeMessage("p4", bytes("halt_(0.00, 1.00, 9999.00)"));
    EXPECT_TRUE(manager->placesSettled());
    std::vector<std::string> order;
    for (const RacePlace& p : manager->places()) order.push_back(p.participantId);
    // The same time: the tie goes by participant id, as it does in every game.
    const std::vector<std::string> expected = {std::min(manager->ownId(), std::string("p2")),
                                               std::max(manager->ownId(), std::string("p2")), "p3",
                                               "p4"};
    // The two finishers come first, in order of their ids; then the halted riders by distance, 700
    // before 650.
    EXPECT_EQ(order, expected);
}

TEST_F(MatchManager, AnotherFinishEndsTheRaceAndThisRiderSaysWhereItHalted) {
    AIplayer& me = opponent(manager->ownId(), {0, 2.2f, 340});
    opponent("p2");
    MatchState::MyGameState = GameState::Playing;
    // The other rider's finish ends the race here too, and this game must record its own halt as
    // part of handling the message.
    manager->onRealTimeMessage("p2", bytes("end_(0.00, 1.00, 2600.00)_70.00"));
    ASSERT_TRUE(manager->haltPositions.contains(manager->ownId()));
    EXPECT_NEAR(manager->haltPositions.at(manager->ownId()).z, me.transform().position().z, 0.01f);
    // One rider has finished and the other has halted, so nobody is left to wait for.
    EXPECT_TRUE(manager->placesSettled());
}

TEST_F(MatchManager, ARiderSilentForFiveSecondsEndsTheRaceByTheFailurePath) {
    opponent(manager->ownId());
    opponent("p2");
    MatchState::MyGameState = GameState::Playing;
    manager->onRidersReleased();
    seconds(4);
    // Any message shows that the rider is still there, and the five seconds count anew from here.
    manager->onRealTimeMessage("p2", bytes("2"));
    // This is 8.5 s after the release but only 4.5 s after the last message; one more second makes
    // 5.5 and passes the limit.
    seconds(4.5);
    EXPECT_EQ(MatchState::MyGameState, GameState::Playing) << "gone though heard 4.5 s ago";
    seconds(1);
    EXPECT_EQ(MatchState::MyGameState, GameState::SettingUp);
    EXPECT_TRUE(popups->connectionFailPop->activeSelf());
    // Exactly one line: the silence is reported once and not again in the frames that follow.
    EXPECT_EQ(logged("race: nothing from p2 for 5 s"), 1);
}

}  // namespace
}  // namespace lr::test
