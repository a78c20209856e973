#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace lr {

/// The LAN discovery exchange: a query datagram to UDP port kLanDiscoveryPort (broadcast),
/// answered by every race host on the network with its race port and its player's name.
inline constexpr std::uint16_t kLanDiscoveryPort = 7778;
inline constexpr const char* kLanQuery = "LANERIDER-RACE?";
inline constexpr const char* kLanAnswer = "LANERIDER-RACE!";

/// Answers LAN discovery queries for a race server this process runs, on a thread of its
/// own. Anything but the exact query is ignored, so a stray or hostile datagram gets no
/// answer (and the answer is no larger than the query's sender could have asked for by
/// itself: a port and a name of at most 16 characters).
class LanBeacon {
public:
    /// Answers with `racePort` and `hostName` (cut to 16 bytes).
    LanBeacon(std::uint16_t racePort, std::string hostName);
    /// Stops answering and joins the thread.
    ~LanBeacon();
    LanBeacon(const LanBeacon&) = delete;
    LanBeacon& operator=(const LanBeacon&) = delete;

    /// Binds `port` on every address (0 picks one: tests); false when it is taken.
    bool start(std::uint16_t port = kLanDiscoveryPort);
    /// The bound port, once started.
    std::uint16_t port() const { return port_; }

private:
    void serve();

    std::string answer_;
    int socket_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

}  // namespace lr
