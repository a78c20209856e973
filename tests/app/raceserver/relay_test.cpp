// Messages relayed inside a room: reliable ones in order, unreliable ones newest-wins.

#include <gtest/gtest.h>

#include "tests/app/raceserver/server_runner.h"
#include "tests/app/raceserver/test_client.h"

namespace lr::raceserver {
namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

Frame toAll(const std::string& text) {
    return payloadFrame(FrameKind::SendToAll, "", bytesOf(text));
}

Frame toOne(const std::string& id, const std::string& text) {
    return payloadFrame(FrameKind::SendToOne, id, bytesOf(text));
}

// Starts each test with three clients in one full room. The server is declared before the clients
// because they need its port when they are built, and members are destroyed in reverse order, so
// the clients go first.
struct RoomOfThree : ::testing::Test {
    void SetUp() override {
        // All three ask before anyone waits: the first cannot see three participants until the
        // last has asked.
        for (TestClient* c : {&ana, &bob, &cem}) c->automatch(3, 3, 0, 0);
        for (TestClient* c : {&ana, &bob, &cem}) {
            ASSERT_FALSE(
                c->waitRoom([](const auto& r) { return r["participants"].size() == 3; }).is_null());
        }
    }
    bool hasMessage(TestClient& c, const std::string& text) {
        for (const auto& [from, payload] : c.messages()) {
            if (payload == text) return true;
        }
        return false;
    }
    ServerRunner server;
    TestClient ana{server.port(), "Ana"};
    TestClient bob{server.port(), "Bob"};
    TestClient cem{server.port(), "Cem"};
};

TEST_F(RoomOfThree, ReliableMessagesToAllArriveInOrderFromTheSender) {
    std::vector<std::pair<std::string, std::string>> sent;
    for (int i = 0; i < 40; ++i) {
        const std::string text = "sync_(1.00, 0.00, " + std::to_string(i) + ".00)_1";
        ana.send(toAll(text));
        sent.emplace_back(ana.id, text);
    }
    for (TestClient* c : {&bob, &cem}) {
        // Waits for at least the number sent; the comparison below then fails on a lost, repeated
        // or reordered message, or on a wrong sender id.
        ASSERT_TRUE(
            eventually([&] { return c->messages().size() >= sent.size(); }, [&] { c->pump(); }));
        EXPECT_EQ(c->messages(), sent);
    }
    ana.pump();
    EXPECT_TRUE(ana.messages().empty()) << "the sender hears itself";
}

TEST_F(RoomOfThree, AMessageToOneReachesOnlyThatOne) {
    ana.send(toOne(bob.id, "2"));
    ana.send(toAll("after"));
    ASSERT_TRUE(eventually([&] { return hasMessage(cem, "after"); }, [&] { cem.pump(); }));
    ASSERT_TRUE(eventually([&] { return hasMessage(bob, "after"); }, [&] { bob.pump(); }));
    // Both went on the ordered channel, so had Cem been sent "2" it would be there by now.
    EXPECT_FALSE(hasMessage(cem, "2"));
    // "2" was sent before "after", so it must be the first message Bob has.
    EXPECT_EQ(bob.messages().front(), (std::pair<std::string, std::string>{ana.id, "2"}));
}

TEST_F(RoomOfThree, UnreliableMessagesNeverArriveOlderAfterNewer) {
    constexpr int kSent = 30;
    // The false argument asks for unreliable sending.
    for (int i = 0; i < kSent; ++i) ana.send(toOne(bob.id, std::to_string(i)), false);
    // Unreliable: the last may be lost, so wait for it only a little.
    eventually([&] { return hasMessage(bob, std::to_string(kSent - 1)); }, [&] { bob.pump(); },
               2.0);
    const auto got = bob.messages();
    ASSERT_FALSE(got.empty());
    // Starting at -1 lets message 0 through. Gaps are fine, so 0, 1, 4 passes, but 4 followed by 3
    // fails, and so does a repeated 4.
    int previous = -1;
    for (const auto& [from, payload] : got) {
        EXPECT_EQ(from, ana.id);
        EXPECT_GT(std::stoi(payload), previous) << "an older message after a newer one";
        previous = std::stoi(payload);
    }
    cem.pump();
    EXPECT_TRUE(cem.messages().empty());
}

}  // namespace
}  // namespace lr::raceserver
