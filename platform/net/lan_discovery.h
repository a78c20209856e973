#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/lan_beacon.h"

namespace lr {

/// A race host found on the LAN.
struct LanHost {
    std::string address;  ///< dotted IPv4 address it answered from
    std::uint16_t port = 0;
    std::string name;  ///< its player's name

    bool operator==(const LanHost&) const = default;
};

/// Looks for race hosts on the LAN without blocking: ask() broadcasts the query, poll() (each
/// frame, on the owner's thread) collects the answers that have come. Malformed answers are
/// counted and dropped.
class LanDiscovery {
public:
    LanDiscovery();
    ~LanDiscovery();
    LanDiscovery(const LanDiscovery&) = delete;
    LanDiscovery& operator=(const LanDiscovery&) = delete;

    /// Sends the query to `address` (the LAN's broadcast by default; tests ask 127.0.0.1) on
    /// `port`. False when the socket cannot send. Earlier finds are kept.
    bool ask(const std::string& address = "255.255.255.255",
             std::uint16_t port = kLanDiscoveryPort);
    /// Reads every answer waiting; true when a new host was found.
    bool poll();
    const std::vector<LanHost>& hosts() const { return hosts_; }
    int garbled() const { return garbled_; }

private:
    int socket_ = -1;
    std::vector<LanHost> hosts_;
    int garbled_ = 0;
};

}  // namespace lr
