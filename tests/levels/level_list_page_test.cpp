/*
 * Checks how the level list page reads numbers and rows from text it does not control. Numbers
 * must be whole and fit in 32 bits, and a page must be an object with an array of rows.
 */
#include "levels/level_list_page.h"

#include <gtest/gtest.h>

namespace lr {
namespace {

TEST(LevelListPage, StarsAreWholeNumbersThatFit) {
    struct Case {
        const char* text;
        bool reads;
        std::int32_t value;
    };
    // Spaces around a number and a leading plus are accepted. 2147483648 is one more than the
    // largest 32-bit value, so it is refused and not wrapped.
    for (const Case& c :
         {Case{"4", true, 4}, Case{" 4 ", true, 4}, Case{"-2147483648", true, INT32_MIN},
          Case{"+3", true, 3}, Case{"2147483648", false, 0}, Case{"4.0", false, 0},
          Case{"", false, 0}, Case{"-", false, 0}, Case{"0x4", false, 0},
          Case{"99999999999999999999", false, 0}}) {
        std::int32_t out = 0;
        EXPECT_EQ(level_list_page::readWholeNumber(c.text, out), c.reads) << c.text;
        if (c.reads) {
            EXPECT_EQ(out, c.value) << c.text;
        }
    }
}

TEST(LevelListPage, OnlyAnObjectWithRowsGivesRows) {
    std::vector<UserLevel> rows;
    EXPECT_EQ(level_list_page::read("[]", rows).outcome, level_list_page::Outcome::NotAnObject);
    // Here "alldata" is present but is an object and not an array, which counts as having no rows.
    EXPECT_EQ(level_list_page::read("{\"alldata\":{}}", rows).outcome,
              level_list_page::Outcome::NoRows);
    EXPECT_EQ(
        level_list_page::read("{\"alldata\":[{\"uname\":7,\"levelname\":\"12\"}]}", rows).outcome,
        level_list_page::Outcome::Read);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].uname, "") << "a member that is not a string reads as empty";
}

}  // namespace
}  // namespace lr
