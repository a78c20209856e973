#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/physics/rigidbody.h"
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

TEST_F(RaceMessages, ARemoteRiderFliesAndFallsAsItsSyncsSayAndIsDrawnGlidingAfter) {
    playing(true);
    rider.Isstop = true;  // this game's countdown is not over yet
    const auto y = [&] { return rider.transform().position().y; };
    // In a flight, 0.2 s old: drawn up toward the flight height as the player's rider is,
    // 1.5 of the way a second (53.5 - 23.5 e^-0.3).
    manager->onRealTimeMessage("p2", bytes("sync_(0.00, 30.00, 300.00)_1_45.00_200_0.00_2"));
    EXPECT_NEAR(y(), 36.09f, 0.05f);
    EXPECT_FALSE(rider.Isstop) << "its own game let it go: it rides here too";
    EXPECT_FLOAT_EQ(rider.speed, 45.0f);
    seconds(1.0);
    EXPECT_GT(y(), 48.0f) << "no gravity in a flight";
    EXPECT_LT(y(), 53.6f);
    // In the air, 0.2 s old: it has fallen 4 units at 20 a second and 2 more under gravity.
    manager->onRealTimeMessage("p2", bytes("sync_(0.00, 40.00, 400.00)_1_45.00_200_-20.00_1"));
    EXPECT_NEAR(y(), 34.0f, 0.05f);
    EXPECT_NEAR(rider.gameObject().getComponent<Rigidbody>()->velocity().y, -40.0f, 0.5f);
    // A fall that would by now have gone through the ground stopped on it.
    manager->onRealTimeMessage("p2", bytes("sync_(0.00, 3.00, 500.00)_1_45.00_300_-30.00_1"));
    EXPECT_GT(y(), 1.0f);
    EXPECT_LT(y(), 3.01f);
    seconds(0.5);
    EXPECT_GT(y(), 1.0f) << "it rides on the ground, not under it";
    // However far the syncs moved it, the drawn model glided there by a unit a frame at most.
    EXPECT_LE(rider.largestCorrectionStep(), AIplayer::kMostCorrectionStep + 1e-4f);
    // A lane change comes as late as a sync does: the body is put as far into it as the
    // player's rider is by now (0.3 s, at 7.5 of the way a second), the drawn model gliding.
    manager->onRealTimeMessage("p2", bytes("sync_(0.00, 2.20, 700.00)_1_45.00_300_0.00_0"));
    seconds(0.5);
    const float drawnX = rider.drawnPosition().x;
    manager->onRealTimeMessage("p2", bytes("1"));
    EXPECT_NEAR(rider.transform().position().x, -6.5f + (drawnX + 6.5f) * std::exp(-2.25f), 0.05f);
    EXPECT_NEAR(rider.drawnPosition().x, drawnX, 1e-3f);
    // A flight that does not read is passed over with a line; the rest of the sync holds.
    const int before = logged("which did not read");
    manager->onRealTimeMessage("p2", bytes("sync_(0.00, 2.20, 600.00)_1_45.00_0_up_9"));
    EXPECT_NEAR(rider.transform().position().z, 600.0f, 1e-3f);
    EXPECT_EQ(logged("which did not read"), before + 1);
}

TEST_F(RaceMessages, AFinishStopsEveryRiderEvenWhenRepeated) {
    AIplayer& third = opponent("p3");
    playing(true);
    third.Isstop = false;
    manager->onRealTimeMessage("p2", bytes("end_(0.00, 2.20, 2590.00)"));
    EXPECT_EQ(MatchState::MyGameState, GameState::Finished);
    EXPECT_TRUE(rider.Isstop && third.Isstop);
    EXPECT_FALSE(manager->gameReady);
    // The finisher stands where its own game stopped it, however far it was drawn from there.
    EXPECT_NEAR(rider.transform().position().z, 2590.0f, 1e-3f);
    EXPECT_NEAR(rider.drawnPosition().z, 100.0f, 1e-3f) << "the drawn model glides there";
    // A rider halted by that finish stands where its own game says it halted.
    manager->onRealTimeMessage("p3", bytes("halt_(6.20, 2.20, 2480.00)"));
    EXPECT_NEAR(third.transform().position().z, 2480.0f, 1e-3f);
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
