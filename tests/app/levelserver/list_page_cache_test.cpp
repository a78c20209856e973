// Kept list pages: any page number, never past the byte budget, never over a write.

#include "app/levelserver/list_page_cache.h"

#include <gtest/gtest.h>

namespace lr::levelserver::test {
namespace {

// Drives a ListPageCache with times and generations given by hand, through the cases where it must
// return nothing: no room, too old, or outdated by a write.
TEST(ListPageCacheTest, KeepsAnyPageWithinItsBytesAndItsSecond) {
    const std::string body(1000, 'x');
    ListPageCache cache(3000, 1000);
    cache.offer(0, body, 0, cache.generation());
    cache.offer(999999, body, 0, cache.generation());
    EXPECT_EQ(cache.find(999999, 999), body) << "a deep page is kept like the first";
    cache.offer(7, body, 0, cache.generation());
    // Three bodies add up to exactly 3000 bytes, yet the third is not kept.
    EXPECT_FALSE(cache.find(7, 0)) << "past the budget, answered but not kept";
    EXPECT_FALSE(cache.find(0, 1000)) << "kept for a second only";
    cache.offer(7, body, 1000, cache.generation());
    EXPECT_EQ(cache.find(7, 1000), body) << "expired pages make room";

    const std::uint64_t before = cache.generation();
    cache.invalidate();
    EXPECT_FALSE(cache.find(7, 1000));
    // The generation was taken before invalidate(), so it no longer matches and the offer is
    // dropped.
    cache.offer(8, body, 1000, before);
    EXPECT_FALSE(cache.find(8, 1000)) << "read before a write, so not kept";
}

}  // namespace
}  // namespace lr::levelserver::test
