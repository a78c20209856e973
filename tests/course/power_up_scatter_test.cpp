/*
 * Checks the rule that turns five upgrade levels and the rider's z into a list of drops, without
 * an engine or any objects. The drops come out grouped by kind, the nearest first.
 */
#include "course/power_up_scatter.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace lr {
namespace {

using Drop = PowerUpScatter::Drop;
constexpr float kRider = 1000.0f;  // B = the rider's z + 100 = 1100
constexpr float B = kRider + 100.0f;

struct Row {
    const char* what;
    std::array<int, 5> levels;  // magnet, rocket, key, shield, double
    std::vector<Drop> want;
};

TEST(PowerUpScatter, CopiesAndPlacesByUpgradeLevel) {
    // A kind gets its level plus one copies, at most three, or two for the key. Copy i of kind k,
    // both from 0, lies at B + 300 + 100 * k + 300 * i: the rocket's third is at 1100 + 300 + 100
    // + 600 = 2100.
    const std::vector<Row> rows{
        {"every level 0: one of each, each kind 100 further",
         {0, 0, 0, 0, 0},
         {{0, B + 300}, {1, B + 400}, {2, B + 500}, {3, B + 600}, {4, B + 700}}},
        {"level 2: three of each, the key two",
         {2, 2, 2, 2, 2},
         {{0, B + 300},
          {0, B + 600},
          {0, B + 900},
          {1, B + 400},
          {1, B + 700},
          {1, B + 1000},
          {2, B + 500},
          {2, B + 800},
          {3, B + 600},
          {3, B + 900},
          {3, B + 1200},
          {4, B + 700},
          {4, B + 1000},
          {4, B + 1300}}},
        {"level 5 gives no more than level 2",
         {5, -1, 5, -1, -1},
         {{0, B + 300}, {0, B + 600}, {0, B + 900}, {2, B + 500}, {2, B + 800}}},
        {"level 1: two of each kind, the key two",
         {1, 1, 1, -1, -1},
         {{0, B + 300}, {0, B + 600}, {1, B + 400}, {1, B + 700}, {2, B + 500}, {2, B + 800}}},
        {"a negative level places none of that kind", {-1, -1, -1, -1, -1}, {}},
    };
    // One vector serves all rows, so drops() must replace old contents: the last row wants it
    // empty after six drops.
    std::vector<Drop> got;
    for (const Row& row : rows) {
        PowerUpScatter::drops(row.levels, kRider, got);
        EXPECT_EQ(got, row.want) << row.what;
    }
}

}  // namespace
}  // namespace lr
