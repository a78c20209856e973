// Meeting in rooms: automatch, friends by code, invitations, and leaving.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/raceserver/room_code.h"
#include "tests/app/raceserver/server_runner.h"
#include "tests/app/raceserver/test_client.h"

namespace lr::raceserver {
namespace {

// Keeps the server's order of participants, which several tests compare directly with the order of
// joining.
std::vector<std::string> ids(const nlohmann::json& room) {
    std::vector<std::string> out;
    for (const auto& p : room["participants"]) out.push_back(p["participantId"]);
    return out;
}

// Builds a condition for waitRoom. n is captured by value because the lambda is used after this
// function has returned.
auto withPlayers(std::size_t n) {
    return [n](const nlohmann::json& r) { return r["participants"].size() == n; };
}

TEST(RaceRooms, AutomatchOfTwoStartsARoomBothSee) {
    ServerRunner server;
    TestClient ana(server.port(), "Ana");
    TestClient bob(server.port(), "Bob");
    ASSERT_FALSE(ana.id.empty());
    ASSERT_NE(ana.id, bob.id);
    ana.automatch(2, 2, 0, 1);
    // Waiting here until Ana's room exists fixes the order of joining, so Bob's list below must be
    // Ana and then Bob.
    ASSERT_EQ(ana.waitRoom(withPlayers(1))["status"], "waiting");
    bob.automatch(2, 2, 0, 1);
    const auto seenByAna = ana.waitRoom(withPlayers(2));
    const auto seenByBob = bob.waitRoom(withPlayers(2));
    ASSERT_FALSE(seenByAna.is_null());
    EXPECT_EQ(seenByAna["status"], "active");
    EXPECT_EQ(seenByAna["roomId"], seenByBob["roomId"]);
    EXPECT_EQ(ids(seenByBob), (std::vector<std::string>{ana.id, bob.id}));
    EXPECT_EQ(seenByBob["participants"][0]["displayName"], "Ana");
}

TEST(RaceRooms, AutomatchOfFourGroupsByVariantAndCompatibleMasks) {
    ServerRunner server;
    struct Ask {
        const char* name;
        std::uint64_t mask;
        std::uint32_t variant;
    };
    // Four fit together: masks that share no bit, one variant. The near misses: another
    // variant, and a mask that clashes with Ana's.
    const std::vector<Ask> asks{{"Ana", 1, 3},   {"Other", 0, 4}, {"Bob", 2, 3},
                                {"Clash", 1, 3}, {"Cem", 4, 3},   {"Dee", 0, 3}};
    std::vector<std::unique_ptr<TestClient>> clients;
    for (const Ask& a : asks) {
        clients.push_back(std::make_unique<TestClient>(server.port(), a.name));
        clients.back()->automatch(4, 4, a.mask, a.variant);
        // In this order, so each one finds the rooms the earlier ones opened.
        ASSERT_FALSE(clients.back()->waitRoom([](const auto&) { return true; }).is_null());
    }
    const auto ana = clients[0]->waitRoom(withPlayers(4));
    ASSERT_FALSE(ana.is_null());
    EXPECT_EQ(ana["status"], "active");
    // Cem and Dee would also fit the room that Clash opened, so this list shows too that the room
    // opened earlier is filled first.
    EXPECT_EQ(ids(ana), (std::vector<std::string>{clients[0]->id, clients[2]->id, clients[4]->id,
                                                  clients[5]->id}));
    // The two near misses each sit alone, and in different rooms, as they differ in variant.
    EXPECT_EQ(clients[1]->lastRoom()["participants"].size(), 1u);
    EXPECT_EQ(clients[3]->lastRoom()["participants"].size(), 1u);
    EXPECT_NE(clients[1]->lastRoom()["roomId"], clients[3]->lastRoom()["roomId"]);
}

TEST(RaceRooms, FriendsJoinByCodeAndTheCodeDiesWithTheRoom) {
    ServerRunner server;
    TestClient ana(server.port(), "Ana");
    TestClient bob(server.port(), "Bob");
    ana.friendsRoom(2, 4);
    const auto room = ana.waitRoom(withPlayers(1));
    const std::string code = room["code"];
    ASSERT_EQ(code.size(), RoomCode::kLength);
    for (char c : code) EXPECT_NE(RoomCode::kAlphabet.find(c), std::string_view::npos) << code;
    std::string typed = code;
    // The code is typed back in lower case with a space after the second character, the way a
    // person might enter it: "WXYZ" would go out as "wx yz". The server has to accept that as the
    // same code.
    for (char& c : typed) c = static_cast<char>(std::tolower(c));
    bob.send(textFrame(FrameKind::JoinByCode, typed.substr(0, 2) + " " + typed.substr(2)));
    // The room allows two to four players and becomes active as soon as the minimum of two is
    // there.
    EXPECT_EQ(bob.waitRoom(withPlayers(2))["status"], "active");

    ana.send(textFrame(FrameKind::Leave, ""));
    bob.send(textFrame(FrameKind::Leave, ""));
    // Leaving is handled by the server in its own time. Without this wait, Cem's attempt could
    // arrive while the room still exists and the code still works.
    ASSERT_TRUE(eventually([&] { return server.server().counters().rooms == 0; }));
    TestClient cem(server.port(), "Cem");
    cem.send(textFrame(FrameKind::JoinByCode, code));
    const auto refused = cem.waitFor(FrameKind::Notice);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->tail, "no open room has that code");
    EXPECT_TRUE(cem.frames(FrameKind::RoomState).empty());
}

TEST(RaceRooms, AnInvitationAcceptedJoinsAndOneDeclinedTellsTheInviter) {
    ServerRunner server;
    TestClient ana(server.port(), "Ana");
    TestClient bob(server.port(), "Bob");
    TestClient cem(server.port(), "Cem");
    ana.friendsRoom(2, 3);
    ana.waitRoom(withPlayers(1));
    // Invitations name a player by display name, so Bob and Cem have to be connected before this.
    ana.send(textFrame(FrameKind::Invite, "Bob"));
    ana.send(textFrame(FrameKind::Invite, "Cem"));
    const auto forBob = bob.waitFor(FrameKind::InvitationReceived);
    const auto forCem = cem.waitFor(FrameKind::InvitationReceived);
    ASSERT_TRUE(forBob && forCem);
    EXPECT_EQ(forBob->text2, "Ana");

    bob.send(textFrame(FrameKind::ListInvitations, ""));
    const auto inbox = bob.waitFor(FrameKind::Inbox);
    ASSERT_TRUE(inbox);
    const auto list = nlohmann::json::parse(inbox->tail)["invitations"];
    // Two invitations are open at this point, but Bob's inbox must hold just his own.
    ASSERT_EQ(list.size(), 1u);
    // In the frame, text carries the invitation's id and text2 the name of the inviter; the id is
    // what Accept and Decline send back.
    EXPECT_EQ(list[0]["invitationId"], forBob->text);

    bob.send(textFrame(FrameKind::Accept, forBob->text));
    EXPECT_EQ(ids(ana.waitRoom(withPlayers(2))), (std::vector<std::string>{ana.id, bob.id}));

    cem.send(textFrame(FrameKind::Decline, forCem->text));
    const auto declined = ana.waitFor(FrameKind::Notice);
    ASSERT_TRUE(declined);
    EXPECT_EQ(declined->tail, "Cem declined your invitation");
    ASSERT_TRUE(cem.waitFor(FrameKind::InvitationRemoved));
    // A declined invitation is gone: accepting it later joins nothing.
    cem.send(textFrame(FrameKind::Accept, forCem->text));
    // The refusal arrives as a Notice. Waiting for it makes sure the late Accept was handled
    // before the check that Cem never got a room state.
    ASSERT_TRUE(cem.waitFor(FrameKind::Notice));
    EXPECT_TRUE(cem.frames(FrameKind::RoomState).empty());
}

TEST(RaceRooms, AnInvitationIsRemovedWhenItsRoomCloses) {
    ServerRunner server;
    TestClient ana(server.port(), "Ana");
    TestClient bob(server.port(), "Bob");
    ana.friendsRoom(2, 2);
    ana.waitRoom(withPlayers(1));
    ana.send(textFrame(FrameKind::Invite, "Bob"));
    const auto invitation = bob.waitFor(FrameKind::InvitationReceived);
    ASSERT_TRUE(invitation);
    // Ana is alone in the room, so her leaving closes it while Bob's invitation is still
    // unanswered.
    ana.send(textFrame(FrameKind::Leave, ""));
    const auto removed = bob.waitFor(FrameKind::InvitationRemoved);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->text, invitation->text);
}

TEST(RaceRooms, AcceptingAnInvitationIntoTheRoomOneIsAloneInKeepsTheServerUp) {
    ServerRunner server;
    TestClient ana(server.port(), "Ana");
    TestClient bob(server.port(), "Bob");
    ana.friendsRoom(2, 4);
    const std::string code = ana.waitRoom(withPlayers(1))["code"];
    ana.send(textFrame(FrameKind::Invite, "Bob"));
    const auto invitation = bob.waitFor(FrameKind::InvitationReceived);
    ASSERT_TRUE(invitation);
    // Bob joins by code and leaves the invitation unanswered, so it is still open once he is in
    // the room. After Ana leaves, it points to the very room in which he is the last player.
    bob.send(textFrame(FrameKind::JoinByCode, code));
    ASSERT_FALSE(ana.waitRoom(withPlayers(2)).is_null());
    ana.send(textFrame(FrameKind::Leave, ""));
    ASSERT_FALSE(bob.waitRoom(withPlayers(1)).is_null());
    // Leaving to join would have closed the room under the join.
    bob.send(textFrame(FrameKind::Accept, invitation->text));
    bob.send(textFrame(FrameKind::ListInvitations, ""));
    // The reply to a request sent after the Accept shows that the server is still running.
    ASSERT_TRUE(bob.waitFor(FrameKind::Inbox));
    EXPECT_EQ(bob.lastRoom()["participants"].size(), 1u);
}

TEST(RaceRooms, APeerLeavingMidRaceIsToldToTheOthers) {
    ServerRunner server;
    TestClient ana(server.port(), "Ana");
    TestClient bob(server.port(), "Bob");
    // Held by pointer so that the test can destroy this client, and with it the connection, while
    // the others stay.
    auto cem = std::make_unique<TestClient>(server.port(), "Cem");
    for (TestClient* c : {&ana, &bob, cem.get()}) c->automatch(3, 3, 0, 0);
    ASSERT_FALSE(ana.waitRoom(withPlayers(3)).is_null());
    // Copied now because the client no longer exists when the id is compared.
    const std::string cemId = cem->id;
    cem.reset();  // the game closes: a polite goodbye
    const auto left = bob.waitFor(FrameKind::PeerLeft);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->text, cemId);
    auto stayed = ids(ana.waitRoom(withPlayers(2)));
    // The three asked for a match without waiting for each other, so the order of joining is not
    // fixed and both lists are sorted before the comparison.
    std::sort(stayed.begin(), stayed.end());
    auto expected = std::vector<std::string>{ana.id, bob.id};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(stayed, expected);
    // A room that started stays started for those still in it.
    EXPECT_EQ(ana.lastRoom()["status"], "active");
}

}  // namespace
}  // namespace lr::raceserver
