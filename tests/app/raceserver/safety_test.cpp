// Every rule that keeps one player from disturbing others, as a table of misbehaviours.

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <chrono>

#include "tests/app/raceserver/server_runner.h"
#include "tests/app/raceserver/test_client.h"

namespace lr::raceserver {
namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Builds the encoded bytes without sending them, so a row can pass any kind, text and tail to
// net.sendBytes.
std::vector<std::uint8_t> frameBytes(FrameKind kind, const std::string& text,
                                     const std::string& tail) {
    return encodeFrame(payloadFrame(kind, text, bytesOf(tail)));
}

// One row of the table, read by runRow. A null logLine skips the log check. A null bobHears means
// that any payload Bob gets besides the barrier fails the row.
struct Misbehaviour {
    const char* what;
    /// Sends the bad frames; gets Bob's (same room) and Cem's (another room) ids.
    std::function<void(TestClient& mal, const std::string& bob, const std::string& cem)> act;
    bool dropped;          ///< the server closes Mal's connection
    const char* logLine;   ///< part of the server's line about it
    const char* bobHears;  ///< the one payload Bob gets before the barrier, or null
};

std::vector<Misbehaviour> misbehaviours() {
    // Static: the rows keep a pointer to it. Kind byte + 511 = the largest frame.
    static const std::string full(kMaxFrameBytes - 1, 'x');
    return {
        {"a relayed frame naming another sender",
         [](TestClient& mal, const std::string& bob, const std::string&) {
             // Relayed is the kind clients receive, with the sender's id as its text. Coming from
             // a client it counts as malformed, whoever it names.
             mal.net.sendBytes(frameBytes(FrameKind::Relayed, bob, "Z"));
         },
         true, "a malformed frame", nullptr},
        {"a payload that claims to come from someone else",
         [](TestClient& mal, const std::string&, const std::string& cem) {
             // The claim is only payload text, so the message goes through. Bob must still see
             // Mal's id as the sender, which runRow checks for each message.
             mal.net.sendBytes(frameBytes(FrameKind::SendToAll, "", cem + ":Z"));
         },
         false, nullptr, ":Z"},
        {"a message to a player of another room",
         [](TestClient& mal, const std::string&, const std::string& cem) {
             // Refused and logged, but Mal stays connected: a wrong addressee does not cost the
             // connection.
             mal.net.sendBytes(frameBytes(FrameKind::SendToOne, cem, "1"));
         },
         false, "not another member of its room", nullptr},
        {"a message to an id nobody has",
         [](TestClient& mal, const std::string&, const std::string&) {
             mal.net.sendBytes(frameBytes(FrameKind::SendToOne, "p999", "1"));
         },
         false, "not another member of its room", nullptr},
        {"a frame of exactly 512 bytes",
         [](TestClient& mal, const std::string&, const std::string&) {
             // Bob is expected to hear all 511 payload bytes, so a shortened relay fails the row
             // too.
             mal.net.sendBytes(frameBytes(FrameKind::SendToAll, "", full));
         },
         false, nullptr, full.c_str()},
        {"a frame of 513 bytes",
         [](TestClient& mal, const std::string&, const std::string&) {
             mal.net.sendBytes(frameBytes(FrameKind::SendToAll, "", full + "x"));
         },
         true, "over the 512 allowed", nullptr},
        {"an unknown kind byte",
         [](TestClient& mal, const std::string&, const std::string&) {
             mal.net.sendBytes({0xFF, 1, 2});
         },
         true, "a malformed frame", nullptr},
        {"an automatch request cut short",
         [](TestClient& mal, const std::string&, const std::string&) {
             // The kind byte and two more: too short for an automatch, which also carries a mask
             // and a variant.
             mal.net.sendBytes({'A', 2, 4});
         },
         true, "a malformed frame", nullptr},
        {"a text field longer than the frame",
         [](TestClient& mal, const std::string&, const std::string&) {
             // The length byte promises 200 bytes of text and only two follow, so decoding has to
             // stop at the frame's end.
             mal.net.sendBytes({'T', 200, 'p', '1'});
         },
         true, "a malformed frame", nullptr},
        {"an empty frame",
         [](TestClient& mal, const std::string&, const std::string&) { mal.net.sendBytes({}); },
         true, "a malformed frame", nullptr},
        {"61 messages at once",
         [](TestClient& mal, const std::string&, const std::string&) {
             // One more than the 60 allowed in a second.
             for (int i = 0; i < 61; ++i)
                 mal.net.sendBytes(frameBytes(FrameKind::SendToAll, "", "3"));
         },
         // The ones before the flood was clear went out; the rest never do.
         true, "more than 60 messages in a second", "3"},
        {"50 messages at once",
         [](TestClient& mal, const std::string& bob, const std::string&) {
             // With the barrier that runRow adds, Mal sends 51 messages, still under the limit of
             // 60.
             for (int i = 0; i < 50; ++i)
                 mal.net.sendBytes(frameBytes(FrameKind::SendToOne, bob, "x"));
         },
         false, nullptr, "x"},
    };
}

// Mal misbehaves beside Bob (its room) and Cem (another room); the row says what follows.
void runRow(const Misbehaviour& row) {
    // A new server for each row, so peersDropped starts from zero and no log line is left from
    // another row. Declared first, it is destroyed after the three clients.
    ServerRunner server;
    TestClient mal(server.port(), "Mal");
    TestClient bob(server.port(), "Bob");
    TestClient cem(server.port(), "Cem");
    // Rooms of exactly two. Mal and Bob ask for variant 1 and meet; Cem asks for variant 2 and so
    // waits in a room of its own.
    mal.automatch(2, 2, 0, 1);
    bob.automatch(2, 2, 0, 1);
    cem.automatch(2, 2, 0, 2);
    // Mal may act only once both rooms stand. Earlier, a message could be refused or lost merely
    // because Bob was not in the room yet.
    ASSERT_FALSE(
        bob.waitRoom([](const auto& r) { return r["participants"].size() == 2; }).is_null());
    ASSERT_FALSE(cem.waitRoom([](const auto&) { return true; }).is_null());
    row.act(mal, bob.id, cem.id);
    if (row.dropped) {
        // A drop has to show in three places: Mal's connection fails, Bob is told that a peer
        // left, and the server counts exactly one. Waiting for PeerLeft also collects the relays
        // that came ahead of it.
        ASSERT_TRUE(mal.waitFailed());
        ASSERT_TRUE(bob.waitFor(FrameKind::PeerLeft));
        EXPECT_EQ(server.server().counters().peersDropped, 1u);
    } else {
        // The barrier follows the bad frames on the same connection. Once Bob has it, whatever the
        // server let through has come before it, so silence is proved without a fixed sleep. It
        // also shows that Mal can still send.
        mal.net.sendBytes(frameBytes(FrameKind::SendToAll, "", "barrier"));
        ASSERT_TRUE(eventually(
            [&] { return !bob.messages().empty() && bob.messages().back().second == "barrier"; },
            [&] { bob.pump(); }));
        EXPECT_EQ(server.server().counters().peersDropped, 0u);
    }
    std::vector<std::string> heard;
    for (const auto& [from, payload] : bob.messages()) {
        EXPECT_EQ(from, mal.id);
        if (payload != "barrier") heard.push_back(payload);
    }
    // A dropped row may leave Bob with nothing: in the flood, the drop can come before any message
    // is relayed.
    if (row.bobHears && !row.dropped) {
        EXPECT_FALSE(heard.empty());
    }
    for (const std::string& h : heard) {
        // With bobHears null the condition is false at once, so each payload heard is a failure.
        // Otherwise every one must contain the text, as "p3:Z" contains ":Z".
        EXPECT_TRUE(row.bobHears && h.find(row.bobHears) != std::string::npos) << h;
    }
    if (row.logLine) {
        EXPECT_TRUE(server.logContains(row.logLine));
    }
    // Bob's barrier or PeerLeft has shown that the server got through Mal's frames. Cem shares no
    // room with Mal, so it must have heard nothing.
    cem.pump();
    EXPECT_TRUE(cem.messages().empty());
}

// A failed ASSERT leaves only runRow, so the later rows still run; the trace tells which row
// failed.
TEST(RaceSafety, EachMisbehaviourIsRefusedWithALogLine) {
    for (const Misbehaviour& row : misbehaviours()) {
        SCOPED_TRACE(row.what);
        runRow(row);
    }
}

TEST(RaceSafety, DisplayNamesAreOneToSixteenLettersDigitsAndBlanks) {
    // The long names have 16 and 17 letters, either side of the limit. Blanks alone are refused
    // although blanks are allowed, a tab is no blank, and the bytes c3 ab are one letter outside
    // ASCII.
    const std::vector<std::pair<std::string, bool>> names{
        {"Ana", true},
        {"Rio 2", true},
        {"abcdefghijklmnop", true},
        {"", false},
        {"abcdefghijklmnopq", false},
        {"   ", false},
        {"Zo\xc3\xab", false},
        {"Ana<b>", false},
        {"Tab\tName", false},
    };
    ServerRunner server;
    for (const auto& [name, ok] : names) {
        SCOPED_TRACE("\"" + name + "\"");
        // No wait for Welcome here: a refused name gets none, and the constructor would sit out
        // the full 10 s.
        TestClient c(server.port(), name, false);
        if (ok) {
            EXPECT_TRUE(c.waitFor(FrameKind::Welcome));
        } else {
            ASSERT_TRUE(c.waitFailed());
            EXPECT_EQ(c.events.back().reason, CloseReason::BadName);
        }
    }
    EXPECT_TRUE(server.logContains("not 1-16 letters, digits, blanks"));
}

TEST(RaceSafety, ASecondConnectionUnderAnOnlineNameIsRefused) {
    ServerRunner server;
    // This constructor waits for Welcome, so the name is online before the second client asks for
    // it.
    TestClient first(server.port(), "Ana");
    TestClient second(server.port(), "Ana", false);
    ASSERT_TRUE(second.waitFailed());
    EXPECT_EQ(second.events.back().reason, CloseReason::NameInUse);
    // Pumped first, so that connected() would reflect a disconnect that has already arrived.
    first.pump();
    EXPECT_TRUE(first.net.connected());
}

TEST(RaceSafety, APeerThatVanishesIsNoticedWithinFiveSeconds) {
    ServerRunner server;
    TestClient bob(server.port(), "Bob");
    bob.automatch(2, 2, 0, 0);
    // A client that stops answering without a goodbye, as a phone that loses its network.
    EnetLibrary enet;
    ENetHost* ghost = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
    ASSERT_NE(ghost, nullptr);
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    address.port = static_cast<enet_uint16>(server.port());
    ENetPeer* peer = enet_host_connect(ghost, &address, kChannelCount, 0);
    // The handshake moves on only while the host is serviced, so each try services it once without
    // blocking.
    ASSERT_TRUE(eventually([&] {
        ENetEvent e;
        return enet_host_service(ghost, &e, 0) > 0 && e.type == ENET_EVENT_TYPE_CONNECT;
    }));
    // The same two steps a TestClient takes, in the same order: the name, then a request for a
    // room of two. Mask and variant keep their defaults, to match Bob's zeros.
    for (const Frame& f : {textFrame(FrameKind::Hello, "Ghost"), [] {
                               Frame a;
                               a.kind = FrameKind::Automatch;
                               a.minPlayers = a.maxPlayers = 2;
                               return a;
                           }()}) {
        const auto bytes = encodeFrame(f);
        // This only queues the packet; it leaves when the host is next serviced, in the wait
        // below.
        enet_peer_send(peer, kReliableChannel,
                       enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    }
    // The check doubles as the ghost's pump: without it the queued frames would not go out. It
    // runs once Bob has a room state. Received packets belong to the receiver, so they are
    // destroyed here.
    ASSERT_FALSE(bob.waitRoom([&](const auto& r) {
                        ENetEvent e;
                        while (enet_host_service(ghost, &e, 0) > 0) {
                            if (e.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(e.packet);
                        }
                        return r["participants"].size() == 2;
                    })
                     .is_null());
    enet_host_destroy(ghost);  // no disconnect goes out: the peer is simply gone
    const auto vanished = std::chrono::steady_clock::now();
    ASSERT_TRUE(bob.waitFor(FrameKind::PeerLeft));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - vanished).count();
    // The server's give-up time, not a speed: it is set to notice within 5 s.
    EXPECT_LT(seconds, 5.5);
}

}  // namespace
}  // namespace lr::raceserver
