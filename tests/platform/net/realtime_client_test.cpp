/*
 * Polls a client aimed at a port nobody answers until its single ConnectionFailed event arrives.
 */
#include "platform/net/realtime_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace lr {
namespace {

TEST(RealtimeClient, NoServerThereIsAFailedConnectionNotAHang) {
    RealtimeClient client({100, 500, 1000});
    // Port 9 (discard) on loopback: nothing answers ENet there.
    ASSERT_TRUE(client.connect("127.0.0.1", 9, "Ana"));
    std::vector<RealtimeEvent> events;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Stops at the first poll that returns anything; if the deadline passes first, events is still
    // empty and the size check below fails instead of looping forever.
    while (events.empty() && std::chrono::steady_clock::now() < until) {
        events = client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, RealtimeEvent::Kind::ConnectionFailed);
    EXPECT_EQ(events[0].detail, "no answer from the race server");
    EXPECT_FALSE(client.connected());
}

}  // namespace
}  // namespace lr
