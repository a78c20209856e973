/*
 * Checks the median, 99th percentile and worst time that FrameBench::summarise finds, from an
 * empty list up to 600 frames, with one list out of order.
 */
#include "platform/render/frame_bench.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace lr {
namespace {

TEST(FrameBench, PercentilesAreNearestRankOverTheFrames) {
    struct Case {
        std::vector<double> ms;
        double median, p99, worst;
    };
    std::vector<double> hundred(100);
    std::iota(hundred.begin(), hundred.end(), 1.0);
    std::vector<double> spike(600, 2.0);
    for (int i = 0; i < 6; ++i) spike[static_cast<std::size_t>(i * 97)] = 40.0;
    std::vector<double> spikes(600, 2.0);
    for (int i = 0; i < 7; ++i) spikes[static_cast<std::size_t>(i * 83)] = 40.0;
    // Nearest rank picks a real frame, never a blend of two. For 600 frames the 99th percentile is
    // the 594th in order: six slow frames fill ranks 595 to 600, and a seventh takes 594.
    const Case cases[] = {
        {{}, 0, 0, 0},
        {{5}, 5, 5, 5},
        {{3, 1, 2}, 2, 3, 3},
        {hundred, 50, 99, 100},
        // Six slow frames in 600 stay just out of the 99th percentile; a seventh shows.
        {spike, 2, 2, 40},
        {spikes, 2, 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms.size());
        const FrameBench::Result r = FrameBench::summarise(c.ms);
        EXPECT_EQ(r.frames, static_cast<int>(c.ms.size()));
        EXPECT_EQ(r.medianMs, c.median);
        EXPECT_EQ(r.p99Ms, c.p99);
        EXPECT_EQ(r.worstMs, c.worst);
    }
}

}  // namespace
}  // namespace lr
