/*
 * Opens a TCP connection to a loopback server, sends bytes exactly as given and collects what
 * comes back without interpreting it as a client library would. The three public read methods are
 * loops over readSome, which waits for data with poll and tells a close from a timeout; they
 * differ in what ends the loop. The socket belongs to one object at a time, and -1 marks an object
 * without one. Splitting the bytes into answers and picking out status codes is done on the
 * collected text afterwards.
 */
#include "tests/app/levelserver/raw_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <regex>

namespace lr::levelserver::test {

RawConnection::RawConnection(int port, const std::string& fromAddress) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return;
    sockaddr_in from{};
    from.sin_family = AF_INET;
    inet_pton(AF_INET, fromAddress.c_str(), &from.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    // Binding before connecting sets the address the server sees; the port is left at 0, so the
    // system picks one. If either call fails, fd_ goes back to -1 and ok() reports it.
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

RawConnection::~RawConnection() {
    if (fd_ >= 0) ::close(fd_);
}

RawConnection::RawConnection(RawConnection&& other) noexcept : fd_(other.fd_) {
    // Without this the moved-from object would close the socket that the new one now owns.
    other.fd_ = -1;
}

bool RawConnection::send(const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE would
        // end the whole test program. One call may take only part of the bytes, so the loop goes
        // on from where it stopped.
        const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

int RawConnection::readSome(std::string& into, int timeoutMs) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0) return -1;
    char buffer[65536];
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    // An orderly close gives 0 and a reset gives -1; both are reported as closed.
    if (n <= 0) return 0;
    into.append(buffer, static_cast<std::size_t>(n));
    return static_cast<int>(n);
}

std::string RawConnection::readUntilClosed(int timeoutMs) {
    std::string out;
    // The timeout applies to each read and starts again whenever bytes arrive.
    while (readSome(out, timeoutMs) > 0) {
    }
    return out;
}

namespace {

// How many whole answers `bytes` holds, judged by their Content-Length.
int completeAnswers(const std::string& bytes) {
    int count = 0;
    std::size_t pos = 0;
    while (true) {
        const std::size_t headEnd = bytes.find("\r\n\r\n", pos);
        if (headEnd == std::string::npos) return count;
        const std::string head = bytes.substr(pos, headEnd - pos);
        std::smatch m;
        std::size_t length = 0;
        if (std::regex_search(head, m, std::regex("Content-Length: ([0-9]+)", std::regex::icase)))
            length = std::stoul(m[1]);
        // With "Content-Length: 3" the answer is whole once three bytes follow the blank line. A
        // head without that header counts as having no body.
        if (bytes.size() < headEnd + 4 + length) return count;
        ++count;
        pos = headEnd + 4 + length;
    }
}

}  // namespace

std::string RawConnection::readAnswers(int count, int timeoutMs) {
    std::string out;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (completeAnswers(out) < count && std::chrono::steady_clock::now() < until) {
        // Short waits of 50 ms let the loop look at the deadline again; a timeout goes on, only a
        // close ends it early. The result may hold more than count answers, or fewer when time
        // runs out.
        if (readSome(out, 50) == 0) break;
    }
    return out;
}

bool RawConnection::closedWithin(int timeoutMs) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string ignored;
    while (std::chrono::steady_clock::now() < until) {
        if (readSome(ignored, 50) == 0) return true;
        ignored.clear();
    }
    return false;
}

// Answers of 200 and then 404 give "200 404"; bytes without a status line give an empty string.
std::string statusesOf(const std::string& bytes) {
    std::string out;
    const std::regex status("HTTP/1\\.1 ([0-9]{3})");
    for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), status);
         it != std::sregex_iterator(); ++it) {
        if (!out.empty()) out += ' ';
        out += (*it)[1];
    }
    return out;
}

}  // namespace lr::levelserver::test
