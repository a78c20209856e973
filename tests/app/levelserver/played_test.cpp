// Play counts: one per report, shown as "played" in the list.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/levelserver/server_fixture.h"

namespace lr::levelserver::test {
namespace {

// Reports plays over HTTP and reads the counts back from the newest-first list, so a report must
// both be stored and show up in the list. Every case publishes its levels first, since an unlisted
// level has no count to read.
class PlayedTest : public ServerTest {
protected:
    // Looks at page 0 alone, so it finds a level only among the newest 100. The count stays a
    // string as in the list, and "not listed" cannot be mistaken for one.
    std::string playedOf(const std::string& name) {
        const auto all =
            nlohmann::json::parse(get(base() + "list_new.php?need=0")->body)["alldata"];
        for (const auto& entry : all) {
            if (entry["levelname"] == name) return entry["played"];
        }
        return "not listed";
    }
};

TEST_P(PlayedTest, EachReportCountsOnePlay) {
    publish("123456");
    publish("654321");
    for (int i = 0; i < 3; ++i) {
        auto res = get("/totalplayed.php?levelname=123456");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
    }
    EXPECT_EQ(playedOf("123456"), "3");
    EXPECT_EQ(playedOf("654321"), "0");
}

TEST_P(PlayedTest, UnknownAndMalformedNamesCountNothing) {
    publish("123456");
    // A well-formed name that is not stored is 404, anything else 400. Unlike a fetch, a report
    // gives the name without .xml.
    const struct {
        const char* query;
        int status;
    } cases[] = {
        {"?levelname=999999", 404},     {"", 400},
        {"?levelname=", 400},           {"?levelname=..%2F123456", 400},
        {"?levelname=123456.xml", 400}, {"?name=123456", 400},
    };
    for (const auto& c : cases) {
        auto res = get(std::string("/totalplayed.php") + c.query);
        ASSERT_TRUE(res) << c.query;
        EXPECT_EQ(res->status, c.status) << c.query << ": " << res->body;
    }
    EXPECT_EQ(playedOf("123456"), "0");
}

TEST_P(PlayedTest, ThePlayCountPathIsConfiguration) {
    ServerConfig config = defaultConfig();
    // A full path from the root, not one under the base path.
    config.playedPath = "/stats/totalplayed.php";
    startServer(config);
    publish("123456");
    EXPECT_EQ(get("/totalplayed.php?levelname=123456")->status, 404);
    EXPECT_EQ(get("/stats/totalplayed.php?levelname=123456")->status, 200);
    EXPECT_EQ(playedOf("123456"), "1");
}

INSTANTIATE_TEST_SUITE_P(Backends, PlayedTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         backendName);

}  // namespace
}  // namespace lr::levelserver::test
