#include "platform/render/resolution_governor.h"

#include <gtest/gtest.h>

namespace lr {
namespace {

// A machine whose frame costs `full` seconds at full scale, and the share of it that grows
// with the pixels drawn (the rest, physics and the interface, stays).
struct Machine {
    double full;
    double pixelShare;
    double frameAt(int percent) const {
        const double s = percent / 100.0;
        return full * ((1 - pixelShare) + pixelShare * s * s);
    }
};

struct GovernorCase {
    const char* what;
    Machine machine;
    int settles;
};

class GovernorTest : public ::testing::TestWithParam<GovernorCase> {};

TEST_P(GovernorTest, SettlesOnTheLargestScaleThatHoldsSixtyFramesASecond) {
    const GovernorCase& c = GetParam();
    ResolutionGovernor governor;
    governor.setEnabled(true);
    // Ten minutes of frames: long enough for every retry of a scale that was too slow.
    int lowestSeen = 100;
    for (int frame = 0; frame < 60 * 600; ++frame) {
        governor.noteFrame(c.machine.frameAt(governor.percent()));
        if (frame > 60 * 60) lowestSeen = std::min(lowestSeen, governor.percent());
    }
    EXPECT_EQ(governor.percent(), c.settles) << c.what;
    EXPECT_GE(lowestSeen, c.settles - ResolutionGovernor::kStepPercent)
        << c.what << ": once settled it swings at most one step";
}

INSTANTIATE_TEST_SUITE_P(Machines, GovernorTest,
                         ::testing::Values(GovernorCase{"fast", {0.008, 0.8}, 100},
                                           GovernorCase{"a little slow", {0.019, 0.8}, 90},
                                           GovernorCase{"slow", {0.030, 0.9}, 70},
                                           // Past the lowest scale it cannot help; it stays there.
                                           GovernorCase{"hopeless", {0.060, 0.5}, 50}));

TEST(ResolutionGovernor, OneSlowFrameChangesNothingAndOffItLeavesTheScaleAlone) {
    ResolutionGovernor governor;
    governor.setEnabled(true);
    for (int i = 0; i < ResolutionGovernor::kWindowFrames; ++i) governor.noteFrame(i ? 0.012 : 0.1);
    EXPECT_EQ(governor.percent(), 100);
    governor.setEnabled(false);
    for (int i = 0; i < 10 * ResolutionGovernor::kWindowFrames; ++i) governor.noteFrame(0.05);
    EXPECT_EQ(governor.percent(), 100);
}

}  // namespace
}  // namespace lr
