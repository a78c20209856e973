/*
 * Guards the piece table against duplicate or misnumbered rows and checks that its lookups match
 * whole strings, case included.
 */
#include "content/pieces/piece_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace lr::pieces {
namespace {

TEST(PieceTable, ResourcesAndNamesAreDistinctAndButtonsRunInOrder) {
    std::set<std::string_view> resources, names;
    int buttons = 0;
    for (const PieceRow& row : kPieceTable) {
        EXPECT_TRUE(resources.insert(row.resource).second) << row.resource;
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        if (row.button < 0) {
            EXPECT_TRUE(row.icon.empty()) << row.resource;
            continue;
        }
        // Only rows with a button advance the count, so button numbers must run 0, 1, 2 in table
        // order, whatever buttonless rows stand between.
        EXPECT_EQ(row.button, buttons++);
        EXPECT_EQ(row.icon, std::string(kIconPrefix) + std::string(row.resource));
    }
    EXPECT_EQ(buttons, kButtonCount);
}

TEST(PieceTable, LooksUpExactly) {
    struct Case {
        std::string_view button, resource;
    };
    // An empty resource means no row may be found. button20 is one past the last, and 99999999999
    // does not fit a 32-bit int, so it must be refused, not wrapped.
    for (const Case& c :
         {Case{"button0", "BoxBiglThin"}, Case{"button17", "circle"}, Case{"button19", "bomb"},
          Case{"button20", ""}, Case{"button", ""}, Case{"button1x", ""},
          Case{"button99999999999", ""}, Case{"Button1", ""}}) {
        const PieceRow* row = findByButton(c.button);
        EXPECT_EQ(row ? row->resource : "", c.resource) << c.button;
    }
    EXPECT_EQ(findByName("savePoint")->resource, "BoxBiglThin");
    EXPECT_EQ(findByResource("savePoint"), nullptr);
    EXPECT_EQ(findByName("Circle"), nullptr);
    EXPECT_EQ(findByName("SavePoint")->tag, "Inventory");
}

}  // namespace
}  // namespace lr::pieces
