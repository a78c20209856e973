// The HTTP layer's own rules, on raw bytes: pipelining, framing the layer refuses, the
// timeouts, the keep-alive cap and the per-address connection cap.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/levelserver/raw_connection.h"
#include "tests/app/levelserver/server_fixture.h"

namespace lr::levelserver::test {
namespace {

// Runs on SQLite alone, since the rules tested here belong to the HTTP layer and not to a store.
class ProtocolTest : public ServerTest {};

// HTTP/1.1 keeps a connection open unless told otherwise, and no Connection header is sent, so any
// close that follows is the server's own decision.
std::string getRequest(const std::string& path) {
    return "GET " + path + " HTTP/1.1\r\nHost: levels\r\n\r\n";
}

// Each line in headers must bring its own line end, as only the blank line that closes the head is
// added here. No length is worked out, so a test can send framing that contradicts the body.
std::string postRequest(const std::string& headers, const std::string& body) {
    return "POST /apps/glidoras/uploadxml.php HTTP/1.1\r\nHost: levels\r\n" + headers + "\r\n" +
           body;
}

TEST_P(ProtocolTest, PipelinedRequestsAreAnsweredInOrder) {
    ASSERT_EQ(upload("123456.xml", levelText(3))->status, 200);
    RawConnection c(port());
    // All five go out in one send, before any answer is read. The 404 and the 400 in the middle
    // must not end the connection, or the last request would get no 200.
    ASSERT_TRUE(c.send(getRequest(base() + "123456.xml") + getRequest("/healthz") +
                       getRequest(base() + "654321.xml") +
                       getRequest(base() + "list_new.php?need=x") +
                       getRequest(base() + "123456.xml")));
    const std::string answers = c.readAnswers(5, 5000);
    EXPECT_EQ(statusesOf(answers), "200 200 404 400 200");
    EXPECT_LT(answers.find(levelText(3)), answers.find("ok\n"));
}

TEST_P(ProtocolTest, FramingTheLayerRefusesGetsItsStatusAndACloseAndStoresNothing) {
    std::string manyHeaders;
    // With the Host line added below, the request carries 101 headers.
    for (int i = 0; i < 100; ++i) manyHeaders += "X-H" + std::to_string(i) + ": 1\r\n";
    const std::string form = "Content-Type: multipart/form-data; boundary=b\r\n";
    // Chunk sizes are hexadecimal: 10000 stands for 65,536 bytes. A chunked request declares no
    // total, so the server can find the excess only by adding up what arrives.
    const std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
    std::string overCapChunks;
    for (int i = 0; i < 6; ++i) overCapChunks += chunk;  // 384 KiB
    const struct {
        const char* what;
        std::string bytes;
        const char* status;
    } cases[] = {
        {"two different Content-Length",
         postRequest(form + "Content-Length: 5\r\nContent-Length: 6\r\n", "hello!"), "400"},
        {"a gzip body",
         postRequest(form + "Content-Encoding: gzip\r\nContent-Length: 4\r\n", "abcd"), "415"},
        {"100 headers", "GET /healthz HTTP/1.1\r\nHost: x\r\n" + manyHeaders + "\r\n", "431"},
        {"a 20 KiB header",
         "GET /healthz HTTP/1.1\r\nX-Long: " + std::string(20000, 'a') + "\r\n\r\n", "431"},
        {"a length over the cap", postRequest(form + "Content-Length: 100000000\r\n", ""), "413"},
        {"chunks over the cap",
         postRequest(form + "Transfer-Encoding: chunked\r\n", overCapChunks + "0\r\n\r\n"), "413"},
        {"an absolute target", "GET http://levels/healthz HTTP/1.1\r\nHost: x\r\n\r\n", "400"},
        {"not HTTP", "HELLO THERE\r\n\r\n", "400"},
    };
    for (const auto& c : cases) {
        RawConnection raw(port());
        // The result is ignored because the server may refuse and close while bytes are still
        // being sent, which is a valid outcome here.
        raw.send(c.bytes);
        const std::string answer = raw.readUntilClosed(5000);
        // Exactly one status is expected. If the server went on to read leftover body bytes as a
        // new request, a second status would appear, as in "400 400".
        EXPECT_EQ(statusesOf(answer), c.status) << c.what << ": " << answer.substr(0, 200);
    }
    EXPECT_EQ(store().revisionCount(""), 0);
}

TEST_P(ProtocolTest, AChunkedUploadWithinTheCapIsStored) {
    const std::string part =
        "--b\r\nContent-Disposition: form-data; name=\"action\"\r\n\r\nUpload Data"
        "\r\n--b\r\nContent-Disposition: form-data; name=\"fileUpload\"; "
        "filename=\"123456.xml\"\r\nContent-Type: text/xml\r\n\r\n" +
        levelText() + "\r\n--b--\r\n";
    char size[16];
    // The chunk size has to be written in hexadecimal: a part of 300 bytes would be announced as
    // "12c". The zero chunk after it ends the body.
    std::snprintf(size, sizeof size, "%zx", part.size());
    RawConnection raw(port());
    raw.send(
        postRequest("Content-Type: multipart/form-data; boundary=b\r\nTransfer-Encoding: "
                    "chunked\r\n",
                    std::string(size) + "\r\n" + part + "\r\n0\r\n\r\n"));
    EXPECT_EQ(statusesOf(raw.readAnswers(1, 5000)), "200");
    EXPECT_EQ(store().revisionCount("123456"), 1);
}

TEST_P(ProtocolTest, IdleAndTricklingConnectionsAreClosedAtTheirDeadlines) {
    ServerConfig config = defaultConfig();
    config.idleTimeoutMs = 300;
    config.requestTimeoutMs = 500;
    startServer(config);
    RawConnection idle(port());
    RawConnection trickle(port());
    // The blank line that would end the head is never sent, so this request stays incomplete
    // however many bytes follow.
    trickle.send("GET /healthz HTTP/1.1\r\n");
    bool trickleClosed = false;
    // A byte every 50 ms keeps the connection busy, but the request's deadline still ends it.
    for (int i = 0; i < 100 && !trickleClosed; ++i) {
        // closedWithin both paces the loop and watches for the close. A failed send counts as
        // closed too, and 100 rounds of 50 ms bound the wait to about five seconds.
        trickleClosed = !trickle.send("X") || trickle.closedWithin(50);
    }
    EXPECT_TRUE(trickleClosed);
    EXPECT_TRUE(idle.closedWithin(5000));
}

TEST_P(ProtocolTest, AConnectionServesAThousandRequestsThenCloses) {
    std::string pipeline;
    // Five requests more than the connection may serve; they must stay unanswered, so the count
    // below is 1000 and not 1005.
    for (int i = 0; i < 1005; ++i) pipeline += getRequest("/healthz");
    RawConnection c(port());
    c.send(pipeline);
    const std::string answers = c.readUntilClosed(5000);
    std::size_t count = 0;
    for (std::size_t pos = answers.find("HTTP/1.1 200"); pos != std::string::npos;
         pos = answers.find("HTTP/1.1 200", pos + 1))
        ++count;
    EXPECT_EQ(count, 1000U);
    EXPECT_NE(answers.rfind("Connection: close"), std::string::npos);
}

TEST_P(ProtocolTest, OneAddressGetsOnlyItsShareOfConnections) {
    ServerConfig config = defaultConfig();
    config.maxConnectionsPerAddress = 4;
    startServer(config);
    // Keeps the four connections open, as a closed one would give its place back. The vector moves
    // them when it grows, which leaves their sockets open.
    std::vector<RawConnection> held;
    for (int i = 0; i < 4; ++i) {
        held.emplace_back(port(), "127.0.0.2");
        // Answered, so each is surely admitted before the next one connects.
        held.back().send(getRequest("/healthz"));
        ASSERT_EQ(statusesOf(held.back().readAnswers(1, 5000)), "200");
    }
    RawConnection refused(port(), "127.0.0.2");
    refused.send(getRequest("/healthz"));
    EXPECT_EQ(refused.readUntilClosed(5000), "") << "closed without an answer";
    // A third address is still served, so the cap counts per address and not over the whole
    // server.
    RawConnection other(port(), "127.0.0.3");
    other.send(getRequest("/healthz"));
    EXPECT_EQ(statusesOf(other.readAnswers(1, 5000)), "200");
    held.front().send(getRequest("/healthz"));
    EXPECT_EQ(statusesOf(held.front().readAnswers(1, 5000)), "200") << "the first ones still work";
}

INSTANTIATE_TEST_SUITE_P(Backends, ProtocolTest, testing::Values(Backend::Sqlite), backendName);

}  // namespace
}  // namespace lr::levelserver::test
