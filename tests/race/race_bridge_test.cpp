// The game's bridge against the real race server on loopback: several games in one process.

#include <gtest/gtest.h>

#include <thread>

#include "app/raceserver/race_host.h"
#include "platform/store/store_system.h"
#include "race/games_core.h"
#include "race/realtime_multiplayer.h"
#include "race/service_page.h"
#include "tests/race/bridge_fixture.h"

namespace lr::test {
namespace {

using raceserver::ServerRunner;

std::vector<std::uint8_t> bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

// Plain pointers for stepAllUntil(); the players stay owned by the vector passed in, which must
// outlive the result.
std::vector<BridgePlayer*> raw(std::vector<std::unique_ptr<BridgePlayer>>& players) {
    std::vector<BridgePlayer*> out;
    for (auto& p : players) out.push_back(p.get());
    return out;
}

TEST(RaceBridge, FourAutomatchIntoOneRoomAndTalkOnTheMainThread) {
    ServerRunner server;
    std::vector<std::unique_ptr<BridgePlayer>> players;
    // The players are held by pointer because their event handlers refer to them; a growing vector
    // must not move them.
    for (const char* name : {"Ana", "Bob", "Cem", "Dee"}) {
        players.push_back(std::make_unique<BridgePlayer>(server.port(), name));
        ASSERT_TRUE(players.back()->signIn()) << name;
    }
    for (auto& p : players) {
        // Three others are asked for, so the room is full with four, the number that the waiting
        // room is told to wait for.
        p->bridge->createRoomProgrammatically(3, 3, 0, 2);
        p->bridge->showWaitingRoom(4);
    }
    auto all = raw(players);
    // All four engines must be stepped, since each game learns of the full room in its own frames.
    ASSERT_TRUE(stepAllUntil(all, [&] {
        return std::all_of(all.begin(), all.end(), [](auto* p) { return p->saw("waiting:true"); });
    }));
    const auto participants = players[0]->bridge->getParticipants();
    ASSERT_EQ(participants.size(), 4u);
    EXPECT_TRUE(players[0]->bridge->getRoom()->active());
    std::vector<std::string> ids;
    for (const auto& p : participants) ids.push_back(p.participantId);
    for (auto& p : players) {
        // The ids come from the first player's list, so finding each game's own id in it shows
        // that the games agree on who is who.
        EXPECT_NE(std::find(ids.begin(), ids.end(), p->bridge->getCurrentPlayerParticipantId()),
                  ids.end());
    }

    // A default id stands for no thread, so the comparison below also fails if the handler was not
    // called.
    std::thread::id handlerThread;
    players[1]->bridge->events().messageReceived.add(
        [&](const std::string&, const std::vector<std::uint8_t>&) {
            handlerThread = std::this_thread::get_id();
        });
    const std::string ana = players[0]->bridge->getCurrentPlayerParticipantId();
    const std::string bob = players[1]->bridge->getCurrentPlayerParticipantId();
    // The first message goes to everyone else in the room, the second to Bob alone.
    players[0]->bridge->sendReliableRealtimeMessageToAll(bytes("J"));
    players[0]->bridge->sendUnreliableRealtimeMessage(bob, bytes("sync_(1.00, 0.00, 2.00)_1"));
    ASSERT_TRUE(stepAllUntil(all, [&] {
        return players[1]->saw("message:" + ana + ":J") &&
               players[2]->saw("message:" + ana + ":J") &&
               players[3]->saw("message:" + ana + ":J") &&
               players[1]->saw("message:" + ana + ":sync_(1.00, 0.00, 2.00)_1");
    }));
    // The frames are run by this thread, so the handler was called from within a frame and not
    // from the network's thread.
    EXPECT_EQ(handlerThread, std::this_thread::get_id());
    // A message to all leaves out its sender.
    EXPECT_FALSE(players[0]->saw("message:" + ana + ":J"));
}

TEST(RaceBridge, FriendsMeetByCodeAndByInvitation) {
    ServerRunner server;
    BridgePlayer ana(server.port(), "Ana"), bob(server.port(), "Bob"), cem(server.port(), "Cem"),
        dee(server.port(), "Dee");
    std::vector<BridgePlayer*> all{&ana, &bob, &cem, &dee};
    for (BridgePlayer* p : all) ASSERT_TRUE(p->signIn());
    ana.bridge->showPlayerSelector(1, 3, 0);
    // The room's code can be read only once the room exists, which this event tells.
    ASSERT_TRUE(ana.stepUntil([&] { return ana.saw("invite:true"); }));
    const std::string code = ana.bridge->getRoom()->code;
    bob.bridge->joinRoomWithCode(code);
    ana.bridge->invitePlayer("Cem");
    ana.bridge->invitePlayer("Dee");
    // Waits for all three outcomes together, as the invitations and Bob's joining may arrive in
    // any order.
    ASSERT_TRUE(stepAllUntil(all, [&] {
        return cem.bridge->invitations().size() == 1 && dee.bridge->invitations().size() == 1 &&
               bob.bridge->getParticipants().size() == 2;
    }));
    // The wait above made sure that there is exactly one invitation, so index 0 is valid.
    EXPECT_EQ(cem.bridge->invitations()[0].inviterName, "Ana");
    EXPECT_TRUE(cem.saw("invitation:" + cem.bridge->invitations()[0].invitationId));

    cem.bridge->showInvitationInbox();
    cem.bridge->joinRoomWithInvitation(cem.bridge->invitations()[0].invitationId);
    // Dee has not opened the inbox, yet declining reports it as completed with false, while
    // joining gives Cem true.
    dee.bridge->declineInvitation(dee.bridge->invitations()[0].invitationId);
    ASSERT_TRUE(stepAllUntil(all, [&] {
        // Three in the room are Ana, Bob by code and Cem by invitation; Ana's game also logs that
        // Dee declined.
        return cem.saw("inbox:true") && dee.saw("inbox:false") &&
               ana.bridge->getParticipants().size() == 3 &&
               ana.engine.log().contains("Dee declined your invitation");
    }));
    EXPECT_TRUE(dee.bridge->invitations().empty());
    EXPECT_FALSE(dee.bridge->getRoom());
}

TEST(RaceBridge, ALanHostIsFoundAndJoined) {
    raceserver::RaceServerConfig config;
    // Port 0 lets the system pick a free one, so tests running side by side do not collide.
    config.port = 0;
    config.log = [](std::string_view) {};
    raceserver::RaceHost host(config, "Ana");
    ASSERT_TRUE(host.start(0));
    BridgePlayer bob(1, "Bob");  // pointed nowhere until it picks the host
    std::vector<LanHost> found;
    bob.bridge->events().lanHostFound.add([&](const LanHost& h) { found.push_back(h); });
    // The beacon's port is asked of the host, because it was started with 0 as well.
    bob.bridge->findLanHosts("127.0.0.1", host.beaconPort());
    ASSERT_TRUE(bob.stepUntil([&] { return !found.empty(); }));
    EXPECT_EQ(found[0].name, "Ana");
    EXPECT_EQ(bob.bridge->lanHosts(), found);
    // Choosing a server also signs in; authenticate() is not called here.
    bob.bridge->useServer(found[0].address, found[0].port);
    EXPECT_TRUE(bob.stepUntil([&] { return bob.bridge->isSignedIn(); }));
}

TEST(RaceBridge, AnEmptyInboxCompletesUnsuccessfully) {
    ServerRunner server;
    BridgePlayer ana(server.port(), "Ana");
    ASSERT_TRUE(ana.signIn());
    ana.bridge->showInvitationInbox();
    // With nothing to show, the inbox must still complete, or a game waiting for its answer would
    // hang.
    EXPECT_TRUE(ana.stepUntil([&] { return ana.saw("inbox:false"); }));
}

TEST(RaceBridge, APeerLeavingAndTheServerGoingAwayReachTheOthers) {
    ServerRunner server;
    BridgePlayer ana(server.port(), "Ana"), bob(server.port(), "Bob");
    for (BridgePlayer* p : {&ana, &bob}) {
        ASSERT_TRUE(p->signIn());
        p->bridge->createRoomProgrammatically(1, 2, 0, 0);
    }
    ASSERT_TRUE(
        stepAllUntil({&ana, &bob}, [&] { return ana.bridge->getParticipants().size() == 2; }));
    // Read while Bob is signed in, because his id is needed afterwards to recognise the event
    // about him.
    const std::string bobId = bob.bridge->getCurrentPlayerParticipantId();
    bob.bridge->signOut();
    // Only Ana's engine is stepped from here on; the news reaches her without any further frame of
    // Bob's.
    ASSERT_TRUE(ana.stepUntil([&] { return ana.saw("left:" + bobId); }));
    ASSERT_TRUE(ana.stepUntil([&] { return ana.bridge->getParticipants().size() == 1; }));

    // Three are wanted and Ana is alone, so the wait cannot succeed and is still open when the
    // server stops.
    ana.bridge->showWaitingRoom(3);
    server.stop();
    // Losing the server raises the failure and also ends the open waiting room with false, so no
    // caller is left waiting.
    ASSERT_TRUE(ana.stepUntil([&] { return ana.saw("failed") && ana.saw("waiting:false"); }));
    EXPECT_FALSE(ana.bridge->isSignedIn());
    EXPECT_TRUE(ana.engine.log().contains("the server is closing"));
}

TEST(RaceBridge, SignInFailsWithNoNameOrNoServer) {
    ServerRunner server;
    BridgePlayer nameless(server.port(), "");
    nameless.bridge->authenticate();
    ASSERT_TRUE(nameless.stepUntil([&] { return nameless.saw("auth:false"); }));
    EXPECT_TRUE(nameless.engine.log().contains("sign-in needs the player's name"));

    // The character < is the one that the name rule does not allow.
    BridgePlayer bad(server.port(), "Ana<3");
    bad.bridge->authenticate();
    ASSERT_TRUE(bad.stepUntil([&] { return bad.saw("auth:false"); }));
    EXPECT_TRUE(bad.engine.log().contains("letters, digits and blanks"));

    // The port is read before the server stops; afterwards nothing answers there, which gives a
    // sign-in without a server.
    const int port = server.port();
    server.stop();
    BridgePlayer alone(port, "Ana");
    alone.bridge->authenticate();
    ASSERT_TRUE(alone.stepUntil([&] { return alone.saw("auth:false"); }));
    EXPECT_FALSE(alone.bridge->isSignedIn());
}

TEST(RaceBridge, ComputerOpponentsNeedNoServerAndNothingIsSent) {
    BridgePlayer solo(1, "Ana");  // nothing listens there; nothing should try
    // The flag is static and applies to every bridge in the process, so it is cleared again below
    // before the test ends.
    RaceBridge::isAIActivated = true;
    EXPECT_EQ(RealtimeMultiplayer::getCurrentPlayerParticipantId(), "111");
    // The static call and the bridge itself must give the same fixed id while computer opponents
    // are on.
    EXPECT_EQ(solo.bridge->getCurrentPlayerParticipantId(), "111");
    RealtimeMultiplayer::sendReliableRealtimeMessageToAll(bytes("Z"));
    RealtimeMultiplayer::sendUnreliableRealtimeMessage("p2", bytes("1"));
    RaceBridge::isAIActivated = false;
    // Two sends, one reliable and one not, and a log line for each of them.
    EXPECT_EQ(solo.engine.log().count("No msg Bcoz AI Activated"), 2u);
    EXPECT_EQ(RealtimeMultiplayer::getCurrentPlayerParticipantId(), "");
}

TEST(RaceBridge, AMessageOverTheFrameLimitIsNotSentAndTheConnectionStays) {
    ServerRunner server;
    BridgePlayer ana(server.port(), "Ana"), bob(server.port(), "Bob");
    for (BridgePlayer* p : {&ana, &bob}) {
        ASSERT_TRUE(p->signIn());
        p->bridge->createRoomProgrammatically(1, 1, 0, 0);
    }
    ASSERT_TRUE(
        stepAllUntil({&ana, &bob}, [&] { return bob.bridge->getParticipants().size() == 2; }));
    // The 600 bytes are over the limit, so the bridge must drop the message before it reaches the
    // connection.
    ana.bridge->sendReliableRealtimeMessageToAll(std::vector<std::uint8_t>(600, 'x'));
    ana.bridge->sendReliableRealtimeMessageToAll(bytes("after"));
    const std::string from = ana.bridge->getCurrentPlayerParticipantId();
    // The second message arriving shows that the connection survived the first.
    ASSERT_TRUE(stepAllUntil({&ana, &bob}, [&] { return bob.saw("message:" + from + ":after"); }));
    EXPECT_TRUE(ana.engine.log().contains("over the service's limit; not sent"));
    EXPECT_TRUE(ana.bridge->isSignedIn());
}

TEST(RaceBridge, AchievementsAndScoresKeptOfflineReachTheServerAtSignIn) {
    ServerRunner server;
    BridgePlayer ana(server.port(), "Ana"), bob(server.port(), "Bob");
    GamesCore::unlockAchievement("slide_under_ten", true);  // the newest bridge: Bob's
    // Ana is not signed in yet, so this and the next two calls can only be kept locally.
    ana.bridge->unlockAchievement("jump_over_ten", true);
    ana.bridge->incrementAchievement("races_won", 2);
    ana.bridge->submitScore("best_distance", 900);
    KeyValueStore& store = progressStore(ana.engine);
    EXPECT_EQ(store.getInt("Achievement_jump_over_ten"), 1);
    ana.bridge->showAchievements();  // offline: the page shows the local record
    // The same page object is looked at again at the end, after the server's answers have refilled
    // it.
    GameObject* page = ana.engine.find(ServicePage::kObjectName);
    ASSERT_NE(page, nullptr);
    // The two steps towards races_won do not show, as only the unlocked achievement is listed.
    EXPECT_EQ(page->getComponent<ServicePage>()->lines,
              std::vector<std::string>{"jump_over_ten: unlocked"});
    EXPECT_EQ(store.getInt("LeaderboardBest_best_distance"), 900);

    ASSERT_TRUE(ana.signIn());
    ASSERT_TRUE(bob.signIn());
    // Added to the two steps kept while offline this makes three, the number expected in the
    // server's answer below.
    ana.bridge->incrementAchievement("races_won", 1);
    bob.bridge->submitScore("best_distance", 1200);
    ana.bridge->submitScore("best_distance", 400);  // lower: the best stays
    // Bob's score and Ana's question travel on two connections: Bob hears his own score back
    // first, so it is on the server before Ana asks.
    std::vector<ScoreInfo> bobsBoard;
    // Both handlers are added before their question is sent, so the answer cannot be missed.
    bob.bridge->events().leaderboardLoaded.add(
        [&](const std::string&, const std::vector<ScoreInfo>& s) { bobsBoard = s; });
    bob.bridge->showLeaderboard("best_distance");
    ASSERT_TRUE(stepAllUntil({&ana, &bob}, [&] { return !bobsBoard.empty(); }));
    std::vector<ScoreInfo> board;
    ana.bridge->events().leaderboardLoaded.add(
        [&](const std::string&, const std::vector<ScoreInfo>& s) { board = s; });
    // Asked in this order so that the leaderboard's answer comes last and is the one left on the
    // page.
    ana.bridge->showAchievements();
    ana.bridge->showLeaderboard("best_distance");
    ASSERT_TRUE(stepAllUntil({&ana, &bob}, [&] { return !board.empty(); }));
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0].name, "Bob");
    EXPECT_EQ(board[0].score, 1200);
    // Ana's 900 from before the sign-in stands; the 400 sent later did not replace it.
    EXPECT_EQ(board[1].score, 900);
    EXPECT_TRUE(ana.engine.log().contains(R"("id":"races_won","steps":3,"unlocked":false)"));
    // Unlocking outright leaves the steps at 0, so the two values are kept apart.
    EXPECT_TRUE(ana.engine.log().contains(R"("id":"jump_over_ten","steps":0,"unlocked":true)"));
    // The page, refilled from the server's answers: the leaderboard came last.
    ASSERT_TRUE(stepAllUntil({&ana}, [&] {
        return page->getComponent<ServicePage>()->title == "Leaderboard best_distance";
    }));
    EXPECT_EQ(page->getComponent<ServicePage>()->lines,
              (std::vector<std::string>{"Bob  1200", "Ana  900"}));
}

}  // namespace
}  // namespace lr::test
