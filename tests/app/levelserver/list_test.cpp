// The level list: pages of 100 registered levels, newest first, every member a string.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/levelserver/server_fixture.h"

namespace lr::levelserver::test {
namespace {

// Levels are published through the fixture, then the list pages are read over HTTP and compared
// with the order the test works out itself. The newest-first list depends on registration order
// alone, while the top list also depends on plays and ratings, which the cases add through the
// routes. Where a case writes to store() directly, it goes past the routes, and the server's kept
// pages do not learn of it until they expire.
class ListTest : public ServerTest {
protected:
    // Uses EXPECT because GoogleTest's ASSERT macros return without a value and so need a void
    // function. Without a response it gives back null JSON; a body that is not JSON makes parse
    // throw, which fails the test.
    nlohmann::json page(const std::string& need) {
        auto res = get(base() + "list_new.php?need=" + need);
        EXPECT_TRUE(res);
        if (!res) return {};
        EXPECT_EQ(res->status, 200) << res->body;
        return nlohmann::json::parse(res->body);
    }

    static std::string levelName(int i) {
        // The padding gives the names equal width; snprintf would cut a longer one short rather
        // than overrun the buffer.
        char name[16];
        std::snprintf(name, sizeof name, "lvl%03d", i);
        return name;
    }
};

TEST_P(ListTest, TwoHundredFiftyLevelsMakeThreePagesNewestFirst) {
    for (int i = 0; i < 250; ++i) publish(levelName(i), "rider" + std::to_string(i % 7));
    // Uploaded but never registered: not listed.
    ASSERT_EQ(upload("hidden.xml", levelText())->status, 200);

    // Counts down across the pages: 249 to 150, 149 to 50, then 49 to 0. It ends at -1 only if
    // every level was seen once and in order.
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
            EXPECT_EQ(entry["stars"], "0") << "unrated";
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
    // The repeat is recorded as a registration of its own, though it changes nothing in the list.
    EXPECT_EQ(store().registrationCount(), 3);
}

TEST_P(ListTest, RatingsAreOnePerOwnerAndTheListShowsTheirRoundedMean) {
    publish("rated");
    const std::string rate = base() + "rate.php?levelname=rated&stars=";
    EXPECT_EQ(get(rate + "5&owner=" + kOwnerA)->body, "success");
    EXPECT_EQ(get(rate + "1&owner=" + kOwnerA)->body, "success") << "replaces A's rating";
    EXPECT_EQ(get(rate + "2&owner=" + kOwnerB)->body, "success");
    // The mean is 1.5. Had the replaced 5 still counted, it would be 8/3 and show as 3.
    EXPECT_EQ(page("0")["alldata"][0]["stars"], "2") << "mean of 1 and 2, rounded half up";
    // Below and above the range of 1 to 5, not a number, no owner, and a malformed owner token.
    for (const std::string& bad :
         {rate + "0&owner=" + kOwnerA, rate + "6&owner=" + kOwnerA, rate + "five&owner=" + kOwnerA,
          rate + "3", rate + "3&owner=short"}) {
        EXPECT_EQ(get(bad)->status, 400) << bad;
    }
    EXPECT_EQ(get(base() + "rate.php?levelname=nosuch&stars=3&owner=" + kOwnerA)->status, 404);
    EXPECT_EQ(page("0")["alldata"][0]["stars"], "2");
}

TEST_P(ListTest, TheTopListOrdersByPlaysThenStars) {
    // The order of publishing matters: "liked" is newer than "loved" and has as many plays, so
    // only the stars can put "loved" ahead of it.
    for (const char* name : {"quiet", "loved", "busy", "liked"}) publish(name);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(get("/totalplayed.php?levelname=busy")->status, 200);
    for (const char* name : {"loved", "liked"})
        ASSERT_EQ(get("/totalplayed.php?levelname=" + std::string(name))->status, 200);
    ASSERT_EQ(get(base() + "rate.php?levelname=loved&stars=5&owner=" + kOwnerA)->body, "success");
    ASSERT_EQ(get(base() + "rate.php?levelname=liked&stars=3&owner=" + kOwnerA)->body, "success");
    auto res = get(base() + "list_top.php?need=0");
    ASSERT_EQ(res->status, 200);
    const nlohmann::json all = nlohmann::json::parse(res->body)["alldata"];
    std::vector<std::string> order;
    for (const auto& entry : all) order.push_back(entry["levelname"]);
    EXPECT_EQ(order, (std::vector<std::string>{"busy", "loved", "liked", "quiet"}));
    EXPECT_EQ(get(base() + "list_top.php?need=1")->body, R"({"alldata":[]})");
    EXPECT_EQ(get(base() + "list_top.php?need=x")->status, 400);
}

// Pages past the first are read from where they begin; together they must be the list in
// order, with ties on plays and stars split across page ends, and a level this server lists
// must show on a new last page at once.
TEST_P(ListTest, TheTopListsPagesFollowOnWithoutGapOrRepeat) {
    for (int i = 0; i < 250; ++i) publish(levelName(i));
    // Gives 83 levels two plays, 83 one play and 84 none. The page ends at 100 and 200 then fall
    // inside groups of equal plays, where a level could be skipped or repeated.
    for (int i = 0; i < 250; ++i) {
        for (int p = 0; p < i % 3; ++p) ASSERT_TRUE(store().countPlay(levelName(i)));
    }
    const auto names = [&](const std::string& need) {
        auto res = get(base() + "list_top.php?need=" + need);
        EXPECT_EQ(res->status, 200);
        const nlohmann::json page = nlohmann::json::parse(res->body);
        std::vector<std::string> out;
        for (const auto& entry : page["alldata"]) out.push_back(entry["levelname"]);
        return out;
    };
    std::vector<std::string> expected;
    // The store's own pages, asked for by number, are the yardstick for what the route returns.
    for (int p = 0; p < 3; ++p) {
        for (const ListedLevel& level : store().listPage(p, 100, ListOrder::Top))
            expected.push_back(level.levelname);
    }
    ASSERT_EQ(expected.size(), 250U);
    std::vector<std::string> paged;
    for (const char* need : {"0", "1", "2"}) {
        const std::vector<std::string> page = names(need);
        paged.insert(paged.end(), page.begin(), page.end());
    }
    EXPECT_EQ(paged, expected);
    EXPECT_TRUE(names("3").empty());

    publish("latecomer");
    // The newcomer has no plays but is the newest, so it goes ahead of the other unplayed levels
    // and pushes the rest down by one. The last page grows from 50 to 51.
    EXPECT_EQ(names("2").size(), 51U);
    // Makes 301 levels, so one is left for page 3: the oldest without plays. That page was read as
    // empty just above, and the empty answer must not be served again.
    for (int i = 0; i < 50; ++i) publish("more" + std::to_string(i));
    EXPECT_EQ(names("3"), std::vector<std::string>{levelName(0)}) << "a page of its own now";
}

// The top list's pages are kept for a second; what this server writes shows at once, what
// another server sharing the database writes (here: the store, written past the routes)
// shows once the second is over.
TEST_P(ListTest, TopPagesShowThisServersWritesAtOnceAndOthersWithinASecond) {
    const auto first = [&] {
        const nlohmann::json page =
            nlohmann::json::parse(get(base() + "list_top.php?need=0")->body);
        return page["alldata"].empty() ? std::string()
                                       : page["alldata"][0]["levelname"].get<std::string>();
    };
    publish("older");
    publish("newer");
    // Neither has a play or a rating, so the newer one leads.
    EXPECT_EQ(first(), "newer");
    ASSERT_EQ(get("/totalplayed.php?levelname=older")->status, 200);
    EXPECT_EQ(first(), "older");

    // Two plays now beat the one of "older", but they were counted behind the server's back, so
    // the page read just before still stands until the clock moves.
    ASSERT_TRUE(store().countPlay("newer"));
    ASSERT_TRUE(store().countPlay("newer"));
    EXPECT_EQ(first(), "older") << "kept for a second";
    steadyMs_ += 1000;
    EXPECT_EQ(first(), "newer");
}

TEST_P(ListTest, AMalformedPageNumberIs400) {
    const std::string list = base() + "list_new.php";
    // Covers a missing, empty, signed, spaced, repeated or non-decimal number. Ten digits are
    // refused too, while the nine digits of 999999999 are accepted as an empty page in the first
    // case.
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
