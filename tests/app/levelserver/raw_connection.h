#pragma once

#include <string>

namespace lr::levelserver::test {

/// A plain TCP connection to a loopback server, for bytes no HTTP client library sends:
/// pipelined requests, conflicting headers, floods and trickles. Every read is bounded in time.
class RawConnection {
public:
    /// Connects to 127.0.0.1:`port` from `fromAddress` (any 127.x.y.z, so a test can play
    /// several clients). Check ok() afterwards.
    explicit RawConnection(int port, const std::string& fromAddress = "127.0.0.1");
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    RawConnection(RawConnection&& other) noexcept;

    bool ok() const { return fd_ >= 0; }
    /// Writes all of `bytes`; false when the server has closed or reset the connection.
    bool send(const std::string& bytes);
    /// Reads until the server closes or `timeoutMs` passes without a byte; what came.
    std::string readUntilClosed(int timeoutMs);
    /// Reads until `count` complete answers (by Content-Length) have come, or `timeoutMs`.
    std::string readAnswers(int count, int timeoutMs);
    /// Whether the server closes the connection within `timeoutMs` (bytes that come are read).
    bool closedWithin(int timeoutMs);

private:
    /// One read of at most 64 KiB waiting up to `timeoutMs`: >0 bytes, 0 closed, -1 timeout.
    int readSome(std::string& into, int timeoutMs);

    int fd_ = -1;
};

/// The status codes of the HTTP answers in `bytes`, in order.
std::string statusesOf(const std::string& bytes);

}  // namespace lr::levelserver::test
