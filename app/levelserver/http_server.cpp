#include "app/levelserver/http_server.h"

#include <array>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "app/levelserver/request_target.h"

// The connection class lives here beside the server rather than in a file of its own: it is
// the server's private detail, and keeping Beast's headers in one source file keeps the
// build of everything else fast.

namespace lr::levelserver {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

// Room for one header block plus reads in flight; the parser moves body bytes out as they
// come, so the buffer never holds a body.
constexpr std::size_t kReadBufferBytes = 64 * 1024;
// After refusing a request whose body is still coming, the rest is read and dropped for a
// while before closing: closing with unread bytes makes the kernel send a reset, which can
// destroy the answer before the client reads it (nginx's lingering close does the same).
constexpr std::size_t kLingerBytes = 8 * 1024 * 1024;
constexpr std::chrono::milliseconds kLingerTime{2000};

class Connection;

}  // namespace

struct HttpServer::Impl {
    Impl(HttpLimits l, HttpHandler h, HttpAccessLog a, HttpBlockingTest b)
        : limits(l),
          handler(std::move(h)),
          log(std::move(a)),
          blocks(std::move(b)),
          workers(static_cast<std::size_t>(std::max(1, l.blockingThreads))) {
        for (int i = 0; i < std::max(1, limits.threads); ++i)
            contexts.push_back(std::make_unique<asio::io_context>(1));
        acceptor.emplace(*contexts.front());
    }

    bool admit(const std::string& address, const std::shared_ptr<Connection>& connection);
    void release(const std::string& address, const Connection* connection);
    void accept();
    void closeAll();

    HttpLimits limits;
    HttpHandler handler;
    HttpAccessLog log;
    HttpBlockingTest blocks;

    // Declared before the io_contexts: connections left in their queues are destroyed with them,
    // and their destructors still count themselves out here.
    mutable std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    // Set once the shutdown grace is over: a request no worker has begun is dropped unstored.
    std::atomic<bool> abandoned = false;
    int open = 0;
    std::unordered_map<std::string, int> perAddress;
    std::unordered_map<const Connection*, std::weak_ptr<Connection>> connections;

    // One loop per thread, each connection on one of them for its whole life: no locks or
    // hand-offs between threads on the hot path, which a single shared loop had.
    std::vector<std::unique_ptr<asio::io_context>> contexts;
    std::optional<tcp::acceptor> acceptor;
    // Declared after the loops, so it is joined (on destruction) before they go.
    asio::thread_pool workers;
    std::size_t nextContext = 0;
    int port = 0;
};

namespace {

// How long the answers of handlers that were running when the shutdown grace ended may take to
// go out: a local write, which a client that stopped reading cannot stretch past this.
constexpr std::chrono::milliseconds kAnswerFlush{250};

int statusOfParseError(const beast::error_code& ec) {
    if (ec == http::error::header_limit || ec == http::error::buffer_overflow) return 431;
    if (ec == http::error::body_limit) return 413;
    return 400;
}

// Two Content-Length headers that disagree frame the body two ways; a proxy in front may pick
// the other one, so the request is refused whatever the parser made of it.
bool hasConflictingLengths(const http::request<http::string_body>& req) {
    std::optional<std::string_view> first;
    for (const auto& field : req) {
        if (field.name() != http::field::content_length) continue;
        const std::string_view value(field.value().data(), field.value().size());
        if (first && *first != value) return true;
        first = value;
    }
    return false;
}

bool isCompressed(const http::request<http::string_body>& req) {
    const auto it = req.find(http::field::content_encoding);
    if (it == req.end()) return false;
    const std::string_view value(it->value().data(), it->value().size());
    return !equalsIgnoringCase(value, "identity");
}

class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(HttpServer::Impl& server, tcp::socket socket, std::string address)
        : server_(server),
          limits_(server.limits),
          stream_(std::move(socket)),
          buffer_(kReadBufferBytes),
          address_(std::move(address)) {}

    ~Connection() { server_.release(address_, this); }

    void start() {
        asio::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->readNext(); });
    }

    /// On the connection's strand: ends it now unless an answer is on its way.
    void stopSoon() {
        asio::dispatch(stream_.get_executor(), [self = shared_from_this()] {
            if (!self->writing_) self->close();
        });
    }

private:
    void readNext() {
        if (stopping()) return close();
        parser_.emplace();
        parser_->header_limit(static_cast<std::uint32_t>(limits_.maxHeaderBytes));
        parser_->body_limit(limits_.maxBodyBytes);
        headerChecked_ = false;
        started_ = buffer_.size() > 0;
        if (started_) start_ = Clock::now();
        readSome();
    }

    void readSome() {
        // An idle keep-alive connection gets the idle time; once a request has begun, all of it
        // must arrive by one deadline, so a client trickling bytes cannot hold it open.
        if (started_) {
            stream_.expires_at(start_ + limits_.requestTimeout);
        } else {
            stream_.expires_after(limits_.idleTimeout);
        }
        http::async_read_some(stream_, buffer_, *parser_,
                              [self = shared_from_this()](beast::error_code ec, std::size_t n) {
                                  self->onRead(ec, n);
                              });
    }

    void onRead(beast::error_code ec, std::size_t bytes) {
        if (!started_ && (bytes > 0 || buffer_.size() > 0)) {
            started_ = true;
            start_ = Clock::now();
        }
        if (ec) return onReadError(ec);
        if (parser_->is_header_done() && !headerChecked_) {
            headerChecked_ = true;
            if (const int status = checkHeader()) return refuse(status);
            if (!parser_->is_done() && wantsContinue()) return sendContinue();
        }
        if (parser_->is_done()) return answer();
        readSome();
    }

    void onReadError(const beast::error_code& ec) {
        const bool transport =
            ec == http::error::end_of_stream || ec == asio::error::eof ||
            ec == beast::error::timeout || ec == asio::error::operation_aborted ||
            ec == asio::error::connection_reset || ec == http::error::partial_message;
        if (transport || !started_) return close();
        refuse(statusOfParseError(ec));
    }

    // 0 when the header is acceptable, else the status that refuses it.
    int checkHeader() {
        const auto& req = parser_->get();
        std::size_t count = 0;
        for (auto it = req.begin(); it != req.end(); ++it) ++count;
        if (count > limits_.maxHeaderCount) return 431;
        if (hasConflictingLengths(req)) return 400;
        if (isCompressed(req)) return 415;
        return 0;
    }

    bool wantsContinue() const {
        const auto& req = parser_->get();
        const auto it = req.find(http::field::expect);
        return it != req.end() &&
               equalsIgnoringCase(std::string_view(it->value().data(), it->value().size()),
                                  "100-continue");
    }

    void sendContinue() {
        static const std::string kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
        stream_.expires_after(limits_.writeTimeout);
        asio::async_write(stream_, asio::buffer(kContinue),
                          [self = shared_from_this()](beast::error_code ec, std::size_t) {
                              if (ec) return self->close();
                              self->readSome();
                          });
    }

    HttpRequest toRequest() {
        auto& req = parser_->get();
        HttpRequest out;
        out.method = std::string(req.method_string());
        out.remoteAddr = address_;
        for (const auto& field : req)
            out.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        out.body = std::move(req.body());
        return out;
    }

    void answer() {
        request_ = toRequest();
        const auto& req = parser_->get();
        HttpResponse response;
        const bool targetOk = parseRequestTarget(
            std::string_view(req.target().data(), req.target().size()), request_);
        if (targetOk) {
            callHandler(response);
        } else {
            response.status = 400;
            response.body = "bad request target: send a path from / of at most 4 KiB\n";
        }
        ++served_;
        const bool keepAlive = targetOk && req.keep_alive() &&
                               served_ < limits_.maxRequestsPerConnection && !stopping();
        send(std::move(response), keepAlive, req.method() == http::verb::head);
    }

    // The handler runs on a worker; the answer is sent from this connection's loop again. The
    // connection counts as writing meanwhile, so stop() lets the answer go out.
    void answerOnWorker(const http::request<http::string_body>& req) {
        ++served_;
        const bool keepAlive =
            req.keep_alive() && served_ < limits_.maxRequestsPerConnection && !stopping();
        const bool head = req.method() == http::verb::head;
        writing_ = true;
        asio::post(server_.workers, [self = shared_from_this(), keepAlive, head] {
            if (self->server_.abandoned) return;
            HttpResponse response;
            self->callHandler(response);
            asio::post(self->stream_.get_executor(),
                       [self, keepAlive, head, response = std::move(response)]() mutable {
                           self->send(std::move(response), keepAlive && !self->stopping(), head);
                       });
        });
    }

    void callHandler(HttpResponse& response) {
        try {
            server_.handler(request_, response);
        } catch (...) {
            response = HttpResponse{500, "internal error; the request changed nothing\n"};
        }
    }

    // Answers a request the layer itself refuses, then closes: what follows on the connection
    // cannot be trusted to be in step.
    void refuse(int status) {
        request_ = HttpRequest{};
        request_.remoteAddr = address_;
        if (parser_ && parser_->is_header_done()) {
            const auto& req = parser_->get();
            request_.method = std::string(req.method_string());
            parseRequestTarget(std::string_view(req.target().data(), req.target().size()),
                               request_);
        }
        HttpResponse response{status, "request refused by the server's limits (status " +
                                          std::to_string(status) + ")\n"};
        if (status == 413)
            response.body = "request too large: a level text may be at most 256 KiB\n";
        send(std::move(response), false, false);
    }

    void send(HttpResponse response, bool keepAlive, bool head) {
        reply_ = {};
        reply_.version(11);
        reply_.result(static_cast<unsigned>(response.status));
        reply_.set(http::field::content_type, response.contentType);
        reply_.body() = response.body;
        reply_.prepare_payload();
        if (head) reply_.body().clear();
        reply_.keep_alive(keepAlive);
        keepAlive_ = keepAlive;
        answered_ = std::move(response);
        writing_ = true;
        stream_.expires_after(limits_.writeTimeout);
        http::async_write(stream_, reply_,
                          [self = shared_from_this()](beast::error_code ec, std::size_t) {
                              self->onWritten(ec);
                          });
    }

    void onWritten(beast::error_code ec) {
        writing_ = false;
        if (server_.log) {
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
            server_.log(request_, answered_, ms);
        }
        if (ec) return close();
        if (!keepAlive_) return lingeringClose();
        readNext();
    }

    void lingeringClose() {
        // The request is over, so the connection no longer counts against its address: a
        // client reconnecting at once is not refused for it. Lingering is bounded in bytes
        // and time, and drains into a fixed buffer.
        server_.release(address_, this);
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        stream_.expires_after(kLingerTime);
        drain();
    }

    void drain() {
        stream_.async_read_some(asio::buffer(drain_),
                                [self = shared_from_this()](beast::error_code ec, std::size_t n) {
                                    self->drained_ += n;
                                    if (ec || self->drained_ > kLingerBytes || self->stopping())
                                        return self->close();
                                    self->drain();
                                });
    }

    void close() {
        // Counted out at once, not when the last handler lets go, so a client that reconnects
        // right after a close is not refused for a connection that is already gone.
        server_.release(address_, this);
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        stream_.socket().close(ignored);
    }

    bool stopping() const {
        std::lock_guard lock(server_.mutex);
        return server_.stopping;
    }

    HttpServer::Impl& server_;
    const HttpLimits& limits_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> reply_;
    HttpRequest request_;
    HttpResponse answered_;
    std::string address_;
    Clock::time_point start_{};
    std::array<char, 4096> drain_{};
    std::size_t drained_ = 0;
    int served_ = 0;
    bool started_ = false;
    bool headerChecked_ = false;
    bool keepAlive_ = false;
    bool writing_ = false;
};

}  // namespace

bool HttpServer::Impl::admit(const std::string& address,
                             const std::shared_ptr<Connection>& connection) {
    std::lock_guard lock(mutex);
    if (stopping || open >= limits.maxConnections) return false;
    int& fromAddress = perAddress[address];
    if (fromAddress >= limits.maxConnectionsPerAddress) {
        if (fromAddress == 0) perAddress.erase(address);
        return false;
    }
    ++fromAddress;
    ++open;
    connections.emplace(connection.get(), connection);
    return true;
}

void HttpServer::Impl::release(const std::string& address, const Connection* connection) {
    std::lock_guard lock(mutex);
    if (connections.erase(connection) == 0) return;
    --open;
    if (--perAddress[address] <= 0) perAddress.erase(address);
    changed.notify_all();
}

void HttpServer::Impl::accept() {
    asio::io_context& home = *contexts[nextContext++ % contexts.size()];
    acceptor->async_accept(home, [this](beast::error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || !acceptor->is_open()) return;
        if (!ec) {
            beast::error_code ignored;
            const std::string address = socket.remote_endpoint(ignored).address().to_string();
            socket.set_option(tcp::no_delay(true), ignored);
            // Made before admission so the registry can hold it; refused ones close at once.
            auto connection = std::make_shared<Connection>(*this, std::move(socket), address);
            if (admit(address, connection)) connection->start();
        }
        accept();
    });
}

void HttpServer::Impl::closeAll() {
    beast::error_code ignored;
    acceptor->close(ignored);
    std::vector<std::shared_ptr<Connection>> live;
    {
        std::lock_guard lock(mutex);
        for (auto& [key, weak] : connections) {
            if (auto c = weak.lock()) live.push_back(std::move(c));
        }
    }
    for (auto& c : live) c->stopSoon();
}

HttpServer::HttpServer(HttpLimits limits, HttpHandler handler, HttpAccessLog log,
                       HttpBlockingTest blocks)
    : impl_(std::make_shared<Impl>(limits, std::move(handler), std::move(log), std::move(blocks))) {
}

HttpServer::~HttpServer() = default;

bool HttpServer::bind(const std::string& host, int port, std::string& error) {
    beast::error_code ec;
    tcp::resolver resolver(*impl_->contexts.front());
    const auto results = resolver.resolve(host, std::to_string(port), ec);
    if (ec || results.empty()) {
        error = "cannot resolve " + host + ": " + ec.message();
        return false;
    }
    const tcp::endpoint endpoint = *results.begin();
    tcp::acceptor& acceptor = *impl_->acceptor;
    acceptor.open(endpoint.protocol(), ec);
    if (!ec) acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) acceptor.bind(endpoint, ec);
    if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        error = ec.message();
        beast::error_code ignored;
        acceptor.close(ignored);
        return false;
    }
    impl_->port = acceptor.local_endpoint().port();
    return true;
}

int HttpServer::port() const {
    return impl_->port;
}

void HttpServer::run() {
    Impl& s = *impl_;
    {
        std::lock_guard lock(s.mutex);
        if (s.stopping) return;
    }
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> work;
    for (auto& c : s.contexts) work.push_back(asio::make_work_guard(*c));
    asio::post(*s.contexts.front(), [&s] { s.accept(); });
    std::vector<std::thread> pool;
    for (auto& c : s.contexts) pool.emplace_back([&c] { c->run(); });
    {
        std::unique_lock lock(s.mutex);
        s.changed.wait(lock, [&s] { return s.stopping; });
        // Answers being written may finish; then the loop is stopped whatever clients do.
        s.changed.wait_for(lock, s.limits.shutdownGrace, [&s] { return s.open == 0; });
    }
    // Whatever a handler stores must be answered: requests still queued for a worker are
    // dropped unstored, those being handled finish and queue their answers while the loops
    // still run, and the loops get a moment to write them.
    s.abandoned = true;
    s.workers.join();
    {
        std::unique_lock lock(s.mutex);
        s.changed.wait_for(lock, kAnswerFlush, [&s] { return s.open == 0; });
    }
    for (auto& c : s.contexts) c->stop();
    for (std::thread& t : pool) t.join();
}

void HttpServer::stop() {
    Impl& s = *impl_;
    {
        std::lock_guard lock(s.mutex);
        if (s.stopping) return;
        s.stopping = true;
        s.changed.notify_all();
    }
    asio::post(*s.contexts.front(), [&s] { s.closeAll(); });
}

int HttpServer::openConnections() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->open;
}

}  // namespace lr::levelserver
