/*
 * Exercises HttpClient over real loopback connections. LoopbackServer gives proper answers, while
 * SilentServer provokes timeouts and cancellation. Most tests send straight through a client and
 * block in awaitDirect(); the last goes through HttpSystem, an engine and a routine to check which
 * thread gets the answer. Servers are declared before the client or engine that uses them, so they
 * are still there when it shuts down.
 */
#include "platform/net/http_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/net/http_system.h"
#include "platform/net/url_encode.h"

namespace lr {
namespace {

using namespace std::chrono_literals;

/// A real server on a free loopback port: echoes, chosen statuses and the parts of a form.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hi there", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such level", "text/plain");
        });
        server_.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // The server returns the decoded value, so the echo equals the original only if the
            // client's encoding was right.
            res.set_content(req.get_param_value("v"), "text/plain");
        });
        server_.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            std::string seen;
            for (const auto& [name, file] : req.files) {
                // Writes each part as name|file name|type|content; so that a test can search for a
                // whole part. A plain field leaves the middle two empty.
                seen +=
                    name + "|" + file.filename + "|" + file.content_type + "|" + file.content + ";";
            }
            res.set_content(seen, "text/plain");
        });
        // Bound here and not on the thread, so port_ is set and url() usable as soon as the
        // constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~LoopbackServer() {
        // Stopping makes listen_after_bind return; without it the join would wait for ever.
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

/// A socket that listens and never answers: the kernel completes the connection, nothing
/// ever reads it. What a hung server looks like to the client.
class SilentServer {
public:
    SilentServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and the kernel picks a free one at bind.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(fd_, 8);
        socklen_t len = sizeof addr;
        // Reads back the address with the port that was picked, in network byte order.
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~SilentServer() { close(fd_); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/x"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

/// Waits for a transfer outside any engine; the bound only keeps a broken test from hanging.
HttpResponse awaitDirect(const std::shared_ptr<const HttpTransfer>& t) {
    for (int i = 0; i < 30000 && !t->done(); ++i) std::this_thread::sleep_for(1ms);
    // ASSERT_TRUE works only in functions returning void, so this records a failure and still
    // returns the response.
    EXPECT_TRUE(t->done());
    return t->response();
}

TEST(HttpClient, AnswersCarryStatusBodyAndErrorText) {
    LoopbackServer server;
    HttpClient client;
    // An empty list of form parts makes this a plain GET.
    const HttpResponse hello = awaitDirect(client.send({server.url("/hello"), {}}));
    EXPECT_EQ(hello.status, 200);
    EXPECT_EQ(hello.body, "hi there");
    EXPECT_TRUE(hello.ok());

    // A status of 400 and above is an error, and the body still arrives.
    const HttpResponse missing = awaitDirect(client.send({server.url("/missing"), {}}));
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "no such level");
    EXPECT_EQ(missing.error, "HTTP 404");

    // Sent raw, the & would end the parameter and the server would see only what stands before it.
    // The é covers bytes outside ASCII.
    const HttpResponse echoed =
        awaitDirect(client.send({server.url("/echo?v=" + urlEncode("a b&c=d/é")), {}}));
    EXPECT_EQ(echoed.body, "a b&c=d/é");
}

TEST(HttpClient, TransportFailuresAreErrorsWithoutStatus) {
    HttpClient client;
    // Nothing is expected to listen on port 1, so the connection is refused. Status 0 means that
    // no HTTP answer came.
    const HttpResponse refused = awaitDirect(client.send({"http://127.0.0.1:1/", {}}));
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.ok());

    // A file URL must fail without reading the disk; the empty body shows that no content came
    // through.
    const HttpResponse badScheme = awaitDirect(client.send({"file:///etc/hostname", {}}));
    EXPECT_FALSE(badScheme.ok());
    EXPECT_TRUE(badScheme.body.empty());
}

TEST(HttpClient, MultipartFormSendsFieldsAndFiles) {
    LoopbackServer server;
    HttpClient client;
    // A part is given as name, content, file name and type, while the server prints the content
    // last: the first one comes back as action|||Upload Data;.
    const HttpResponse answer = awaitDirect(
        client.send({server.url("/form"),
                     {{"action", "Upload Data", "", ""},
                      {"fileUpload", "<levels skyno='1_0'></levels>", "123456.xml", "text/xml"}}}));
    ASSERT_TRUE(answer.ok()) << answer.error;
    // Searched for instead of compared whole, so the order of the parts does not matter.
    EXPECT_NE(answer.body.find("action|||Upload Data;"), std::string::npos) << answer.body;
    EXPECT_NE(answer.body.find("fileUpload|123456.xml|text/xml|<levels skyno='1_0'></levels>;"),
              std::string::npos)
        << answer.body;
}

TEST(HttpClient, AServerThatNeverAnswersIsEndedByTheLimit) {
    SilentServer silent;
    // The limit is the client's setting; a short one keeps the test quick, and the verdict is
    // the error the limit gives, not how long it took.
    HttpClient client({5000ms, 300ms});
    // The connection succeeds, so the transfer is waiting for an answer when the limit ends it.
    const HttpResponse answer = awaitDirect(client.send({silent.url(), {}}));
    EXPECT_EQ(answer.status, 0);
    EXPECT_NE(answer.error.find("timed out"), std::string::npos) << answer.error;
}

TEST(HttpClient, ClosingTheClientEndsTransfersStillRunning) {
    SilentServer silent;
    // Shared ownership lets the transfer be read after its client is gone.
    std::shared_ptr<const HttpTransfer> pending;
    {
        // The client is destroyed at the closing brace, with the request still unanswered.
        HttpClient client;
        pending = client.send({silent.url(), {}});
    }
    // Checked without waiting: the destructor itself must have finished the transfer, or whoever
    // holds it would wait for ever.
    ASSERT_TRUE(pending->done());
    EXPECT_EQ(pending->response().error, "cancelled");
}

/// Awaits one GET in a routine and notes where it resumed.
class Fetcher : public Component {
public:
    std::string url;
    HttpResponse answer;
    bool finished = false;
    std::thread::id resumedOn;

    // Runs in the first frame, which gives the test time to set url after adding the component.
    void start() override { startRoutine("fetch", fetch()); }

private:
    Routine fetch() {
        // Suspends here until the answer has arrived, without blocking the frame.
        answer = co_await httpClient(engine()).get(url);
        resumedOn = std::this_thread::get_id();
        finished = true;
    }
};

TEST(HttpClient, RoutinesResumeOnTheMainThreadWithTheAnswer) {
    LoopbackServer server;
    Engine engine;
    // The routine gets its client from the engine, so the system has to be in place before the
    // first frame.
    engine.addSystem(std::make_unique<HttpSystem>());
    Fetcher& fetcher = engine.createObject("fetcher").addComponent<Fetcher>();
    fetcher.url = server.url("/hello");
    int frames = 0;
    // Frames advance game time by a fixed amount, but the answer needs real time, hence the sleep.
    // 20000 passes of 1 ms bound the wait at 20 s or a little more.
    for (; frames < 20000 && !fetcher.finished; ++frames) {
        engine.frame(Engine::kVirtualFrame);
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(fetcher.finished);
    EXPECT_EQ(fetcher.answer.body, "hi there");
    // This thread runs the frames; resuming on a network thread would give another id.
    EXPECT_EQ(fetcher.resumedOn, std::this_thread::get_id());
    EXPECT_GT(frames, 0) << "the first frame runs before any answer can be there";
}

}  // namespace
}  // namespace lr
