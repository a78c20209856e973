/*
 * Checks that Random repeats its sequence for an equal seed and that int and float ranges include
 * the low end but not the high one.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

namespace lr {
namespace {

TEST(Random, SameSeedSameSequence) {
    Random a(42);
    Random b(42);
    Random c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.range(0, 1000);
        EXPECT_EQ(x, b.range(0, 1000));
        differs |= x != c.range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(Random, RangesAreHalfOpenAndCoverEveryValue) {
    Random r(7);
    std::array<int, 3> seen{};
    for (int i = 0; i < 3000; ++i) {
        const int v = r.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        ++seen[static_cast<std::size_t>(v)];
        const float f = r.range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LT(f, 2.5f);
    }
    // 3000 draws over three values average 1000 each, so 800 leaves room for chance.
    for (int n : seen) EXPECT_GT(n, 800);
    EXPECT_EQ(r.range(5, 5), 5);
    // An empty or reversed range yields its first bound.
    EXPECT_EQ(r.range(5, 2), 5);
    EXPECT_EQ(r.range(1.0f, 1.0f), 1.0f);
}

}  // namespace
}  // namespace lr
