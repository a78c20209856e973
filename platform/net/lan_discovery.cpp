/*
 * Sends the discovery query and gathers the answers over one non-blocking UDP socket, all on the
 * caller's thread. ask() only sends; the answers wait in the socket until poll() drains it, checks
 * each against the strict text form and adds the hosts not yet listed. A socket that could not be
 * opened stays at -1, which makes ask() return false and poll() find nothing.
 */
#include "platform/net/lan_discovery.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <string_view>

namespace lr {
namespace {

// "LANERIDER-RACE! <port> <name>", the name 1 to 16 bytes of letters, digits and blanks.
bool readAnswer(std::string_view text, std::uint16_t& port, std::string& name) {
    const std::string_view head = kLanAnswer;
    // At least two bytes must follow the head, the blank and one more, so reading the byte after
    // the head stays in range.
    if (!text.starts_with(head) || text.size() < head.size() + 2 || text[head.size()] != ' ')
        return false;
    text.remove_prefix(head.size() + 1);
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return false;
    int number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + blank, number);
    // The number must end exactly at the blank, so "77x" fails, and the int is wide enough to
    // catch 65536 before it is narrowed to 16 bits.
    if (ec != std::errc() || end != text.data() + blank || number < 1 || number > 65535)
        return false;
    name = text.substr(blank + 1);
    const bool nameOk = !name.empty() && name.size() <= 16 &&
                        std::all_of(name.begin(), name.end(),
                                    [](unsigned char c) { return std::isalnum(c) || c == ' '; });
    port = static_cast<std::uint16_t>(number);
    return nameOk;
}

}  // namespace

LanDiscovery::LanDiscovery() {
    socket_ = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (socket_ < 0) return;
    const int yes = 1;
    ::setsockopt(socket_, SOL_SOCKET, SO_BROADCAST, &yes, sizeof yes);
    ::fcntl(socket_, F_SETFL, ::fcntl(socket_, F_GETFL) | O_NONBLOCK);
}

LanDiscovery::~LanDiscovery() {
    if (socket_ >= 0) ::close(socket_);
}

bool LanDiscovery::ask(const std::string& address, std::uint16_t port) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    if (socket_ < 0 || ::inet_pton(AF_INET, address.c_str(), &to.sin_addr) != 1) return false;
    const std::size_t n = std::strlen(kLanQuery);
    return ::sendto(socket_, kLanQuery, n, 0, reinterpret_cast<sockaddr*>(&to), sizeof to) ==
           static_cast<ssize_t>(n);
}

bool LanDiscovery::poll() {
    bool found = false;
    char buffer[128];
    sockaddr_in from{};
    socklen_t length = sizeof from;
    ssize_t n = 0;
    // With nothing waiting, recvfrom returns -1 at once and ends the loop. An empty datagram
    // returns 0, so it is read and counted as garbled.
    while (socket_ >= 0 && (n = ::recvfrom(socket_, buffer, sizeof buffer, 0,
                                           reinterpret_cast<sockaddr*>(&from), &length)) >= 0) {
        LanHost host;
        if (!readAnswer(std::string_view(buffer, static_cast<std::size_t>(n)), host.port,
                        host.name)) {
            ++garbled_;
            continue;
        }
        char dotted[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &from.sin_addr, dotted, sizeof dotted);
        host.address = dotted;
        // Address, port and name must all match to count as known, so asking again does not list a
        // host twice, but one that changed its name becomes a second entry.
        if (std::find(hosts_.begin(), hosts_.end(), host) == hosts_.end()) {
            hosts_.push_back(std::move(host));
            found = true;
        }
        length = sizeof from;
    }
    return found;
}

}  // namespace lr
