#include "platform/core/frame_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace lr {
namespace {

// A main loop on a virtual clock that ticks every `tick` seconds: it starts a frame whenever
// the pacer lets it and each frame's work takes `work` seconds. Returns the frames' starts.
std::vector<double> runLoop(FramePacer& pacer, double seconds, double tick, double work) {
    std::vector<double> starts;
    for (double now = 0; now < seconds;) {
        if (const double wait = pacer.waitBefore(now); wait > 0) {
            now += std::max(wait, tick);
            continue;
        }
        pacer.frameStarted(now);
        starts.push_back(now);
        now += std::max(work, tick);
    }
    return starts;
}

struct CapCase {
    int cap;
    double work;  // one frame's work, seconds
    int frames;   // in one second
};

class FramePacerTest : public ::testing::TestWithParam<CapCase> {};

TEST_P(FramePacerTest, TheCapHoldsFramesApartAndALateFrameDoesNotPushTheRestBack) {
    const CapCase& c = GetParam();
    FramePacer pacer;
    pacer.setCap(c.cap);
    const std::vector<double> starts = runLoop(pacer, 1.0, 0.0001, c.work);
    EXPECT_NEAR(static_cast<int>(starts.size()), c.frames, 1) << "cap " << c.cap;
    if (c.cap == 0) return;
    for (std::size_t i = 1; i < starts.size(); ++i) {
        // On its grid a frame may start a little after its slot, never before it.
        EXPECT_GE(starts[i] - starts[0], static_cast<double>(i) / c.cap - 1e-6) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Caps, FramePacerTest,
                         ::testing::Values(CapCase{0, 0.004, 250}, CapCase{30, 0.004, 30},
                                           CapCase{60, 0.004, 60}, CapCase{120, 0.004, 120},
                                           // Slower than the cap: the machine sets the pace.
                                           CapCase{120, 0.02, 50}));

TEST(FramePacer, AFrameMoreThanAnIntervalLateStartsANewGridInsteadOfRushing) {
    FramePacer pacer;
    pacer.setCap(60);
    pacer.frameStarted(0.0);
    pacer.frameStarted(0.5);  // the window was dragged for half a second
    EXPECT_NEAR(pacer.waitBefore(0.5), 1.0 / 60, 1e-9);
}

}  // namespace
}  // namespace lr
