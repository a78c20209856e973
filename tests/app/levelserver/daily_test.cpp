// The daily challenge: one registered level per UTC day, the same for every caller.

#include <gtest/gtest.h>

#include <set>

#include "tests/app/levelserver/server_fixture.h"

namespace lr::levelserver::test {
namespace {

class DailyTest : public ServerTest {
protected:
    httplib::Result daily() { return get(base() + "dailychanllenge.php"); }
};

TEST_P(DailyTest, NothingRegisteredIs404) {
    ASSERT_EQ(upload("123456.xml", levelText())->status, 200);  // uploaded, not registered
    auto res = daily();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
}

TEST_P(DailyTest, TheDaysLevelStaysTheSameAllDayAndAcrossRestarts) {
    std::set<std::string> names;
    for (int i = 0; i < 5; ++i) {
        names.insert("early" + std::to_string(i));
        publish("early" + std::to_string(i));
    }
    auto first = daily();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->status, 200);
    EXPECT_TRUE(names.count(first->body)) << "the body is the bare name: '" << first->body << "'";

    for (int i = 0; i < 5; ++i) publish("late" + std::to_string(i));
    now_ += 22 * 3600;  // 23:00 the same day
    EXPECT_EQ(daily()->body, first->body);
    startServer(defaultConfig());  // the pick is kept in the store, not only in memory
    EXPECT_EQ(daily()->body, first->body);
}

TEST_P(DailyTest, OtherDaysPickAmongTheRegisteredLevels) {
    std::set<std::string> names;
    for (int i = 0; i < 8; ++i) {
        names.insert("lvl" + std::to_string(i));
        publish("lvl" + std::to_string(i));
    }
    std::set<std::string> picks;
    for (int day = 0; day < 14; ++day) {
        now_ = kMonday + day * 86400 + 60;
        auto res = daily();
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200);
        EXPECT_TRUE(names.count(res->body)) << res->body;
        picks.insert(res->body);
    }
    EXPECT_GE(picks.size(), 3U) << "two weeks should not keep showing the same level";
}

INSTANTIATE_TEST_SUITE_P(Backends, DailyTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         backendName);

}  // namespace
}  // namespace lr::levelserver::test
