#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "race/aiplayer.h"
#include "race/tarn_multi_manager.h"
#include "runner/loopingtrack.h"
#include "tests/race/race_fixture.h"

namespace lr::test {
namespace {

std::vector<std::uint8_t> bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

/// What a message may change: the match's values and the sender's rider.
struct Snapshot {
    GameState state;
    int required;
    std::string theme;
    int level;
    std::size_t names, ready, finished;
    bool gameReady;
    glm::vec3 riderAt;
    int lane;
    bool stopped;

    static Snapshot of(const TarnMultiManager& m, const AIplayer& rider) {
        return {MatchState::MyGameState,
                m.requiredPlayerstoStart,
                m.currentThemename,
                m.levelNoMulti,
                m.allPlayersCharNamesDict.size(),
                m.readyStatusDict.size(),
                m.finishedPlayers.size(),
                m.gameReady,
                rider.transform().position(),
                rider.Index,
                rider.Isstop};
    }
    bool operator==(const Snapshot& o) const {
        return state == o.state && required == o.required && theme == o.theme && level == o.level &&
               names == o.names && ready == o.ready && finished == o.finished &&
               gameReady == o.gameReady && glm::length(riderAt - o.riderAt) < 1e-4f &&
               lane == o.lane && stopped == o.stopped;
    }
};

class RaceMessages : public RaceTest {
protected:
    RaceMessages() : rider(opponent("p2", {0, 2.2f, 100})) { frames(1); }
    void playing(bool ready) {
        MatchState::MyGameState = GameState::Playing;
        manager->gameReady = ready;
        rider.Isstop = false;
    }
    AIplayer& rider;
};

TEST_F(RaceMessages, EachKindDoesWhatItSays) {
    // Rio, level 3, two players needed, while setting up.
    manager->onRealTimeMessage("p2", bytes("oppchar_Rio_3_2"));
    EXPECT_EQ(manager->allPlayersCharNamesDict.at("p2"), "Rio");
    EXPECT_EQ(manager->levelNoMulti, 3);
    EXPECT_EQ(TarnMultiManager::currentThemename, "3");
    EXPECT_EQ(manager->requiredPlayerstoStart, 2);

    // A two-letter name records nothing.
    manager->onRealTimeMessage("p3", bytes("oppchar_Ri"));
    EXPECT_FALSE(manager->allPlayersCharNamesDict.contains("p3"));

    // A sync before everyone is ready is ignored; after, it places the rider and its lane.
    playing(false);
    const glm::vec3 before = rider.transform().position();
    manager->onRealTimeMessage("p2", bytes("sync_(6.20, 2.20, 180.50)_2"));
    EXPECT_EQ(rider.transform().position(), before);
    manager->gameReady = true;
    manager->onRealTimeMessage("p2", bytes("sync_(6.20, 2.20, 180.50)_2"));
    EXPECT_NEAR(rider.transform().position().z, 180.5f, 1e-3f);
    EXPECT_EQ(rider.currentIndex, 2);
    EXPECT_EQ(rider.Index, 2) << "the lane would be undone by the rider's next frame";
    EXPECT_NEAR(manager->largestCorrection, glm::length(glm::vec3(6.2f, 2.2f, 180.5f) - before),
                1e-3f);
    // Our syncs also carry the rider's speed and the milliseconds they took to the server: the
    // rider is put where it is by now and runs on at that speed.
    manager->onRealTimeMessage("p2", bytes("sync_(6.20, 2.20, 300.00)_2_90.00_100"));
    EXPECT_NEAR(rider.transform().position().z, 309.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rider.speed, 90.0f);
    EXPECT_GT(manager->largestDrawnError, 100.0f) << "drawn near 180, really at 309";

    // A move byte while playing moves the sender's rider.
    manager->onRealTimeMessage("p2", bytes("1"));
    EXPECT_EQ(rider.Index, 1);
    manager->onRealTimeMessage("p2", bytes("2"));
    EXPECT_EQ(rider.Index, 2);

    // A place stands the sender one unit above its podium point.
    manager->onRealTimeMessage("p2", bytes("rank_1"));
    EXPECT_EQ(rider.transform().position(),
              track->rankspos[0]->transform().position() + glm::vec3(0, 1, 0));
}

TEST_F(RaceMessages, AFinishStopsEveryRiderEvenWhenRepeated) {
    AIplayer& third = opponent("p3");
    playing(true);
    third.Isstop = false;
    manager->onRealTimeMessage("p2", bytes("end_(0.00, 2.20, 2590.00)"));
    EXPECT_EQ(MatchState::MyGameState, GameState::Finished);
    EXPECT_TRUE(rider.Isstop && third.Isstop);
    EXPECT_FALSE(manager->gameReady);
    third.Isstop = false;
    manager->onRealTimeMessage("p2", bytes("end_(9.00, 9.00, 9.00)"));
    EXPECT_TRUE(third.Isstop) << "a repeated finish stops every rider again";
    EXPECT_FLOAT_EQ(manager->finishDistance("p2"), 2590.0f) << "and records nothing new";
}

TEST_F(RaceMessages, TheJoinByteEmptiesTheReadyAndRiderTables) {
    manager->onRealTimeMessage("p3", bytes("Z"));
    manager->onRealTimeMessage("p3", bytes("J"));
    EXPECT_TRUE(manager->readyStatusDict.empty());
    EXPECT_TRUE(manager->allPlayersDict.empty());
}

TEST_F(RaceMessages, AMalformedMessageIsDroppedWithALineAndChangesNothing) {
    playing(true);
    const char* cases[] = {
        "sync_(6.20, 2.20)_1",          // too few coordinates
        "sync_(a, b, c)_1",             // not numbers
        "sync_(6.20, 2.20, 180.00)_x",  // a lane that is not a number
        "sync_(6.20, 2.20, 180.00)_7",  // a lane that is not one
        "sync_(6.20, 2.20, 180.00)",    // too few parts
        "rank_0",
        "rank_6",  // the podium has five
        "rank_first",
        "rank_",
        "end_somewhere",
        "end_",
        "oppchar_Rio_three",
        "oppchar_Rio_3_99",  // more riders than a room holds
        "oppchar_Rio_3_0",
        "halt_",
        "halt_(1.00, 2.00)",
    };
    for (const char* text : cases) {
        const Snapshot before = Snapshot::of(*manager, rider);
        const int droppedBefore = manager->messagesDropped;
        manager->onRealTimeMessage("p2", bytes(text));
        EXPECT_TRUE(Snapshot::of(*manager, rider) == before) << text;
        EXPECT_EQ(manager->messagesDropped, droppedBefore + 1) << text << " was not reported";
    }
    EXPECT_EQ(logged("race message from p2 dropped"), static_cast<int>(std::size(cases)));
}

TEST_F(RaceMessages, AMessageFromSomeoneWithNoRiderIsDropped) {
    playing(true);
    for (const char* text : {"2", "sync_(6.20, 2.20, 180.00)_1", "rank_1", "end_(0.00, 0.00, 1.00)",
                             "halt_(0.00, 0.00, 1.00)"}) {
        const Snapshot before = Snapshot::of(*manager, rider);
        manager->onRealTimeMessage("stranger", bytes(text));
        EXPECT_TRUE(Snapshot::of(*manager, rider) == before) << text;
    }
    EXPECT_EQ(logged("race message from stranger dropped"), 5);
    EXPECT_EQ(MatchState::MyGameState, GameState::Playing) << "a stranger ended the race";
}

TEST_F(RaceMessages, OtherTextsAreIgnoredQuietly) {
    playing(true);
    const Snapshot before = Snapshot::of(*manager, rider);
    for (const char* text : {"pos_(1.00, 2.00, 3.00)_1", "gametheme_5", "Tarngame", "", "9"})
        manager->onRealTimeMessage("p2", bytes(text));
    EXPECT_TRUE(Snapshot::of(*manager, rider) == before);
    EXPECT_EQ(manager->messagesDropped, 0);
}

}  // namespace
}  // namespace lr::test
