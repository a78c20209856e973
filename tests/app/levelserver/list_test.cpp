// The level list: pages of 100 registered levels, newest first, every member a string.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/levelserver/server_fixture.h"

namespace lr::levelserver::test {
namespace {

class ListTest : public ServerTest {
protected:
    nlohmann::json page(const std::string& need) {
        auto res = get(base() + "list_new.php?need=" + need);
        EXPECT_TRUE(res);
        if (!res) return {};
        EXPECT_EQ(res->status, 200) << res->body;
        return nlohmann::json::parse(res->body);
    }

    static std::string levelName(int i) {
        char name[16];
        std::snprintf(name, sizeof name, "lvl%03d", i);
        return name;
    }
};

TEST_P(ListTest, TwoHundredFiftyLevelsMakeThreePagesNewestFirst) {
    for (int i = 0; i < 250; ++i) publish(levelName(i), "rider" + std::to_string(i % 7));
    // Uploaded but never registered: not listed.
    ASSERT_EQ(upload("hidden.xml", levelText())->status, 200);

    int expected = 249;
    for (const auto& [need, size] : {std::pair{"0", 100}, {"1", 100}, {"2", 50}}) {
        const nlohmann::json all = page(need)["alldata"];
        ASSERT_EQ(all.size(), static_cast<std::size_t>(size)) << "page " << need;
        for (const nlohmann::json& entry : all) {
            EXPECT_EQ(entry["levelname"], levelName(expected));
            EXPECT_EQ(entry["uname"], "rider" + std::to_string(expected % 7));
            for (const char* member : {"uname", "levelname", "played", "stars"})
                EXPECT_TRUE(entry[member].is_string()) << member;
            EXPECT_EQ(entry["played"], "0");
            EXPECT_EQ(entry["stars"], "5");
            --expected;
        }
    }
    EXPECT_EQ(expected, -1);
    EXPECT_EQ(page("3"), nlohmann::json::parse(R"({"alldata":[]})"));
    EXPECT_EQ(page("999999999")["alldata"].size(), 0U);
}

TEST_P(ListTest, ARepeatedRegistrationKeepsTheLevelsPlaceAndName) {
    publish("first", "alice");
    publish("second", "bob");
    ASSERT_EQ(registerLevel("mallory", "first")->body, "success");
    const nlohmann::json all = page("0")["alldata"];
    ASSERT_EQ(all.size(), 2U);
    EXPECT_EQ(all[0]["levelname"], "second");
    EXPECT_EQ(all[1]["levelname"], "first");
    EXPECT_EQ(all[1]["uname"], "alice");
    EXPECT_EQ(store().registrationCount(), 3);
}

TEST_P(ListTest, AMalformedPageNumberIs400) {
    const std::string list = base() + "list_new.php";
    for (const char* query :
         {"", "?need=", "?need=-1", "?need=abc", "?need=1.5", "?need=0x1", "?need=1e2",
          "?need=%201", "?need=9999999999", "?need=0&need=1", "?page=0"}) {
        auto res = get(list + query);
        ASSERT_TRUE(res) << query;
        EXPECT_EQ(res->status, 400) << query << ": " << res->body;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ListTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         backendName);

}  // namespace
}  // namespace lr::levelserver::test
