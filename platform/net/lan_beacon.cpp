/*
 * Answers one fixed query with one prepared text, on a thread that start() launches once the
 * socket is bound. The answer is built in the constructor and the socket is set before the launch,
 * so the atomic stop flag is all the thread reads that can change under it.
 */
#include "platform/net/lan_beacon.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace lr {

LanBeacon::LanBeacon(std::uint16_t racePort, std::string hostName)
    : answer_(std::string(kLanAnswer) + " " + std::to_string(racePort) + " " +
              hostName.substr(0, 16)) {}

LanBeacon::~LanBeacon() {
    // The join comes before the close, so the thread never polls a closed descriptor; it sees the
    // flag within about one 100 ms poll.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (socket_ >= 0) ::close(socket_);
}

bool LanBeacon::start(std::uint16_t port) {
    socket_ = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (socket_ < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(port);
    socklen_t length = sizeof address;
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(socket_);
        socket_ = -1;
        return false;
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&LanBeacon::serve, this);
    return true;
}

void LanBeacon::serve() {
    const std::size_t queryLength = std::strlen(kLanQuery);
    while (!stop_) {
        pollfd waiting{socket_, POLLIN, 0};
        if (::poll(&waiting, 1, 100) <= 0) continue;
        char buffer[64];
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const ssize_t n = ::recvfrom(socket_, buffer, sizeof buffer, 0,
                                     reinterpret_cast<sockaddr*>(&from), &fromLength);
        // The length is compared first, so memcmp reads received bytes only; a longer datagram
        // fails even when it begins with the query.
        if (n != static_cast<ssize_t>(queryLength) || std::memcmp(buffer, kLanQuery, queryLength))
            continue;
        ::sendto(socket_, answer_.data(), answer_.size(), 0, reinterpret_cast<sockaddr*>(&from),
                 fromLength);
    }
}

}  // namespace lr
