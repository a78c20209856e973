// The list page's JSON, written by hand: whatever a stored value holds, the page parses and
// gives back the value (a byte outside ASCII as U+FFFD).

#include "app/levelserver/list_page_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace lr::levelserver::test {
namespace {

TEST(ListPageJsonTest, EveryValueComesBackAsTheStringItWas) {
    const std::vector<ListedLevel> levels = {
        {"Max Power", "lvl-001_a", 0, 0},
        {"quote\"back\\slash", "tab\tnew\nline\x01", 9223372036854775807, 5},
        {"caf\xc3\xa9", "", -1, 3},
    };
    const nlohmann::json page = nlohmann::json::parse(listPageJson(levels));
    ASSERT_EQ(page.size(), 1U);
    const nlohmann::json& all = page["alldata"];
    ASSERT_EQ(all.size(), 3U);
    EXPECT_EQ(
        listPageJson({levels[0]}),
        R"({"alldata":[{"uname":"Max Power","levelname":"lvl-001_a","played":"0","stars":"0"}]})");
    EXPECT_EQ(all[1]["uname"], "quote\"back\\slash");
    EXPECT_EQ(all[1]["levelname"], "tab\tnew\nline\x01");
    EXPECT_EQ(all[1]["played"], "9223372036854775807");
    EXPECT_EQ(all[2]["uname"], "caf\xef\xbf\xbd\xef\xbf\xbd");
    EXPECT_EQ(all[2]["played"], "-1");
    EXPECT_EQ(listPageJson({}), R"({"alldata":[]})");
}

}  // namespace
}  // namespace lr::levelserver::test
