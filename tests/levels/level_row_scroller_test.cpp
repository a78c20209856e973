/*
 * Drives the scroller frame by frame with a finger position, a flag for the frame in which the
 * finger lands and a flag for while it is down. The tests follow a drag, the coasting after
 * release, both ends, a page shorter than its view and a wobbling tap.
 */
#include "levels/level_row_scroller.h"

#include <gtest/gtest.h>

namespace lr {
namespace {

TEST(LevelRowScroller, AFingerDragsThePageWhichCoastsToAStopWithinItsEnds) {
    LevelRowScroller s;
    s.setExtent(400, 1000);  // 600 pixels to move
    s.step(500, true, true);
    // Ten steps from 490 to 400, after the landing at 500, and the offset follows the finger one
    // to one.
    for (float y = 490; y >= 400; y -= 10) s.step(y, false, true);  // finger up by 100
    EXPECT_FLOAT_EQ(s.offset(), 100);
    EXPECT_TRUE(s.dragged());
    s.step(400, false, false);  // let go: it keeps going, slower each frame
    const float afterRelease = s.offset();
    EXPECT_GT(afterRelease, 100);
    for (int i = 0; i < 200; ++i) s.step(400, false, false);
    EXPECT_LT(s.offset() - afterRelease, 100) << "coasting slows down";

    s.step(0, true, true);
    s.step(-5000, false, true);
    EXPECT_FLOAT_EQ(s.offset(), 600) << "held at the bottom end";
    s.step(-5000, false, false);
    s.step(0, true, true);
    s.step(9000, false, true);
    EXPECT_FLOAT_EQ(s.offset(), 0) << "held at the top end";
}

TEST(LevelRowScroller, AShortPageDoesNotMoveAndASmallWobbleIsStillATap) {
    LevelRowScroller s;
    s.setExtent(400, 200);
    s.step(300, true, true);
    s.step(250, false, true);
    EXPECT_FLOAT_EQ(s.offset(), 0);

    s.setExtent(400, 1000);
    s.step(300, true, true);
    s.step(296, false, true);
    s.step(300, false, true);
    // Four pixels out and four back.
    EXPECT_FALSE(s.dragged()) << "8 pixels of wobble";
    s.step(300, false, false);
    EXPECT_FALSE(s.dragged());
}

}  // namespace
}  // namespace lr
