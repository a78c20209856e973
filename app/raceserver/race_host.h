#pragma once

#include <memory>
#include <string>
#include <thread>

#include "app/raceserver/race_server.h"
#include "platform/net/lan_beacon.h"

namespace lr::raceserver {

/// A race server run inside another program (the game's --host-race) on a thread of its own,
/// with a LAN beacon that tells players on the same network where it is.
class RaceHost {
public:
    /// `config` as for the program; `hostName` is what discovery answers (the player's name).
    RaceHost(RaceServerConfig config, std::string hostName);
    /// Stops the server (its players are told) and the beacon.
    ~RaceHost();
    RaceHost(const RaceHost&) = delete;
    RaceHost& operator=(const RaceHost&) = delete;

    /// Binds the server and the beacon (on `beaconPort`; 0 picks one) and starts serving.
    /// False with a log line when the server cannot bind; a beacon that cannot bind (another
    /// host on this machine has the port) only costs discovery, with a log line.
    bool start(std::uint16_t beaconPort = kLanDiscoveryPort);
    int port() const { return server_.port(); }
    std::uint16_t beaconPort() const { return beacon_ ? beacon_->port() : 0; }

private:
    RaceServer server_;
    std::string hostName_;
    std::unique_ptr<LanBeacon> beacon_;
    std::thread thread_;
};

}  // namespace lr::raceserver
