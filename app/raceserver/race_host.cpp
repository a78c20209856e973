/*
 * Runs a race server on its own thread: start() binds, announces and launches the loop, and the
 * destructor ends it.
 */
#include "app/raceserver/race_host.h"

#include <cstdio>

namespace lr::raceserver {

RaceHost::RaceHost(RaceServerConfig config, std::string hostName)
    : server_(std::move(config)), hostName_(std::move(hostName)) {}

RaceHost::~RaceHost() {
    server_.stop();
    // Waits for run() to finish before the members it uses are destroyed; not joinable if start()
    // failed or was never called.
    if (thread_.joinable()) thread_.join();
}

bool RaceHost::start(std::uint16_t beaconPort) {
    if (!server_.bind()) return false;
    // Created after bind(), when the server's actual port is known.
    beacon_ = std::make_unique<LanBeacon>(static_cast<std::uint16_t>(server_.port()), hostName_);
    if (!beacon_->start(beaconPort)) {
        std::fprintf(stderr,
                     "race host: cannot answer LAN discovery on UDP port %u (another host on "
                     "this machine?); friends can still join by address\n",
                     static_cast<unsigned>(beaconPort));
        beacon_.reset();
    }
    thread_ = std::thread([this] { server_.run(); });
    return true;
}

}  // namespace lr::raceserver
