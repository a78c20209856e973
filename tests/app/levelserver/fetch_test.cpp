// Level fetches: the latest text by name; unknown and malformed names.

#include <gtest/gtest.h>

#include "tests/app/levelserver/server_fixture.h"

namespace lr::levelserver::test {
namespace {

// Each case uploads levels through the fixture's HTTP helpers, fetches them back by name and
// compares status and body with what went in. They run once per backend, SQLite and PostgreSQL, so
// both must give the same answers. A case that needs other settings passes its own config to
// startServer before its first request.
class FetchTest : public ServerTest {};

TEST_P(FetchTest, ServesTheStoredBytesUnderAnyCaseOfTheName) {
    ASSERT_EQ(upload("Level_7-b.xml", levelText(3))->status, 200);
    for (const char* path : {"Level_7-b.xml", "level_7-b.xml", "LEVEL_7-B.xml"}) {
        auto res = get(base() + path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200) << path;
        EXPECT_EQ(res->body, levelText(3)) << path;
    }
}

// The newest texts are served from memory; a fetch right after an upload must still see it.
TEST_P(FetchTest, ANewRevisionIsServedAtOnce) {
    for (int revision = 1; revision <= 3; ++revision) {
        ASSERT_EQ(upload("123456.xml", levelText(2, revision))->status, 200);
        // Fetched twice, so the text must be right both on the first read after the upload and on
        // a repeat that may come from memory.
        for (int again = 0; again < 2; ++again)
            EXPECT_EQ(get(base() + "123456.xml")->body, levelText(2, revision));
    }
    // A refused upload leaves the served text alone.
    EXPECT_EQ(upload("123456.xml", levelText(2, 9), kOwnerB)->status, 409);
    EXPECT_EQ(get(base() + "123456.xml")->body, levelText(2, 3));
}

TEST_P(FetchTest, AnswersUnknownAndMalformedNamesWithoutTouchingTheStore) {
    ASSERT_EQ(upload("123456.xml", levelText())->status, 200);
    // A well-formed name that is not stored is 404, and so is a path outside the base or without
    // the .xml ending. A name that ends in .xml under the base but breaks the naming rule, such as
    // 65 letters or an encoded slash, is 400.
    const struct {
        std::string path;
        int status;
    } cases[] = {
        {base() + "654321.xml", 404},
        {base() + "..%2F..%2Fetc%2Fpasswd.xml", 400},
        {base() + "../123456.xml", 400},
        {base() + "a%2F123456.xml", 400},
        {base() + "sub/123456.xml", 400},
        {base() + "%00.xml", 400},
        {base() + ".xml", 400},
        {base() + "123456.xml.xml", 400},
        {base() + std::string(65, 'a') + ".xml", 400},
        {base() + "123456", 404},
        {base() + "uploadxml.php", 404},
        {"/123456.xml", 404},
        {"/apps/123456.xml", 404},
    };
    for (const auto& c : cases) {
        auto res = get(c.path);
        ASSERT_TRUE(res) << c.path;
        EXPECT_EQ(res->status, c.status) << c.path << ": " << res->body;
    }
    // The empty name asks for the count over all levels: still the one upload above.
    EXPECT_EQ(store().revisionCount(""), 1);
}

TEST_P(FetchTest, HealthCheckAnswersOk) {
    auto res = get("/healthz");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, "ok\n");
}

TEST_P(FetchTest, BasePathIsConfiguration) {
    ServerConfig config = defaultConfig();
    config.basePath = "/levels/v2/";
    startServer(config);
    // Made after startServer, so that it talks to the server with the new base path.
    const auto http = newClient();
    httplib::MultipartFormDataItems form = {{"action", "Upload Data", "", ""},
                                            {"fileUpload", levelText(), "123456.xml", "text/xml"},
                                            {"owner", kOwnerA, "", ""}};
    ASSERT_EQ(http->Post("/levels/v2/uploadxml.php", form)->status, 200);
    EXPECT_EQ(http->Get("/levels/v2/123456.xml")->body, levelText());
    EXPECT_EQ(http->Get("/apps/glidoras/123456.xml")->status, 404);
}

INSTANTIATE_TEST_SUITE_P(Backends, FetchTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         backendName);

}  // namespace
}  // namespace lr::levelserver::test
