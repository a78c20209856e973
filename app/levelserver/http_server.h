#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "app/levelserver/http_message.h"

namespace lr::levelserver {

/// Every bound the HTTP layer keeps, whatever a client sends. A request past one gets the
/// status named beside it and its connection is closed; a connection past a time limit is
/// closed without an answer.
struct HttpLimits {
    int threads = 8;                         ///< event loops, one thread each
    int blockingThreads = 4;                 ///< workers for the requests an HttpBlockingTest names
    std::size_t maxHeaderBytes = 16 * 1024;  ///< request line and headers together: 431
    std::size_t maxHeaderCount = 64;         ///< 431
    std::size_t maxBodyBytes = 1024 * 1024;  ///< after chunked decoding, any encoding: 413
    std::chrono::milliseconds idleTimeout{15000};     ///< waiting for a request's first byte
    std::chrono::milliseconds requestTimeout{10000};  ///< first byte to last, body included
    std::chrono::milliseconds writeTimeout{10000};    ///< sending one answer
    int maxConnections = 4096;                        ///< open at once; more are closed at accept
    int maxConnectionsPerAddress = 64;                ///< open at once from one peer address
    int maxRequestsPerConnection = 1000;              ///< then the answer says Connection: close
    std::chrono::milliseconds shutdownGrace{1500};    ///< stop() waits this long for answers
};

/// Builds the answer to one request. Called on an I/O thread, several at once for different
/// connections; must not block for long (a database call is fine) and must not throw.
using HttpHandler = std::function<void(const HttpRequest&, HttpResponse&)>;
/// Told of every answered request with its time from first byte to last byte sent, in ms.
using HttpAccessLog = std::function<void(const HttpRequest&, const HttpResponse&, double ms)>;
/// Whether a request's handler may wait on a disk sync or a lock held by one: such requests
/// are handled on worker threads so the event loops keep answering everyone else meanwhile.
/// Called on an I/O thread; must be quick and must not throw.
using HttpBlockingTest = std::function<bool(const HttpRequest&)>;

/// An event-driven HTTP/1.1 server: a few threads run every connection's reads and writes
/// (no thread per connection), pipelined requests are answered in order, and nothing a
/// client sends or withholds can grow memory past the limits or hold up stop().
class HttpServer {
public:
    HttpServer(HttpLimits limits, HttpHandler handler, HttpAccessLog log,
               HttpBlockingTest blocks = {});
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// Binds and listens; false with `error` set when the address cannot be used. Port 0 picks
    /// a free one.
    bool bind(const std::string& host, int port, std::string& error);
    /// The bound port.
    int port() const;
    /// Serves on limits.threads threads until stop(); returns within limits.shutdownGrace (plus
    /// the time a handler already running takes, and a quarter second for its answer) of
    /// stop(), with every connection closed. A request stored is a request answered, unless
    /// its client stops reading.
    void run();
    /// Stops accepting, lets answers being built go out, closes idle connections. Safe from
    /// any thread, before or during run(), more than once.
    void stop();

    /// Connections open now (for tests and the soak's report).
    int openConnections() const;

    /// The Asio state; opaque outside http_server.cpp.
    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace lr::levelserver
