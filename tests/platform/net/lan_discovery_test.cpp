/*
 * Checks how game hosts are found over UDP, using loopback only. LanDiscovery sends a query with
 * ask() and takes in answers during poll(), while LanBeacon answers queries on the host's side.
 * The first test joins the two; the second puts a plain socket in place of each in turn, to send
 * malformed text.
 */
#include "platform/net/lan_discovery.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace lr {
namespace {

// Polls until at least the given number of hosts is known. After 10 s it returns false, so a lost
// answer fails the test instead of hanging it.
bool pollUntil(LanDiscovery& d, std::size_t hosts) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
        d.poll();
        if (d.hosts().size() >= hosts) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

TEST(LanDiscovery, AHostAnswersWithItsRacePortAndName) {
    LanBeacon beacon(7777, "Ana");
    // Port 0 lets the system choose where the beacon listens, read back through port(). 7777 is
    // only the race port it announces.
    ASSERT_TRUE(beacon.start(0));
    LanDiscovery discovery;
    ASSERT_TRUE(discovery.ask("127.0.0.1", beacon.port()));
    ASSERT_TRUE(pollUntil(discovery, 1));
    EXPECT_EQ(discovery.hosts()[0], (LanHost{"127.0.0.1", 7777, "Ana"}));
    // Asking again finds the same host once.
    ASSERT_TRUE(discovery.ask("127.0.0.1", beacon.port()));
    // pollUntil() would return at once, as one host is already known, so the second answer is
    // given 50 ms to arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    discovery.poll();
    EXPECT_EQ(discovery.hosts().size(), 1u);
}

TEST(LanDiscovery, StrayDatagramsGetNoAnswerAndBadAnswersAreDropped) {
    LanBeacon beacon(7777, "Ana");
    ASSERT_TRUE(beacon.start(0));
    // A socket of our own, so the test sees exactly what comes back to it.
    const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
    // 300'000 microseconds, or 0.3 s: without a limit, recv would block for ever on the silence
    // the test hopes for.
    timeval wait{0, 300'000};
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(beacon.port());
    ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    for (const char* stray : {"LANERIDER-RACE", "LANERIDER-RACE??", "hello"}) {
        ::sendto(s, stray, std::strlen(stray), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
        char buffer[64];
        // A timeout gives a negative result, which is the success here; a datagram of whatever
        // length would give 0 or more.
        EXPECT_LT(::recv(s, buffer, sizeof buffer, 0), 0) << stray;
    }
    ::close(s);

    // A fake host answering nonsense: the discovery keeps nothing from it.
    const int fake = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in any{};
    any.sin_family = AF_INET;
    ::inet_pton(AF_INET, "127.0.0.1", &any.sin_addr);
    ::bind(fake, reinterpret_cast<sockaddr*>(&any), sizeof any);
    // The port was left at 0 for the bind, so the one chosen has to be read back.
    socklen_t n = sizeof any;
    ::getsockname(fake, reinterpret_cast<sockaddr*>(&any), &n);
    LanDiscovery discovery;
    ASSERT_TRUE(discovery.ask("127.0.0.1", ntohs(any.sin_port)));
    char query[64];
    sockaddr_in from{};
    socklen_t fromLength = sizeof from;
    // Waits for the real query, because it fills in the address that the false answers must go to.
    ASSERT_GT(
        ::recvfrom(fake, query, sizeof query, 0, reinterpret_cast<sockaddr*>(&from), &fromLength),
        0);
    // In turn: port 0, a name with angle brackets, no name at all, and a port above 65535.
    for (const char* answer : {"LANERIDER-RACE! 0 Ana", "LANERIDER-RACE! 7777 <b>",
                               "LANERIDER-RACE! 7777", "LANERIDER-RACE! 99999 Ana"}) {
        ::sendto(fake, answer, std::strlen(answer), 0, reinterpret_cast<sockaddr*>(&from),
                 fromLength);
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (discovery.garbled() < 4 && std::chrono::steady_clock::now() < until) discovery.poll();
    // With all four counted as garbled, the empty host list means they were read and dropped, not
    // still on their way.
    EXPECT_EQ(discovery.garbled(), 4);
    EXPECT_TRUE(discovery.hosts().empty());
    ::close(fake);
}

}  // namespace
}  // namespace lr
