/*
 * Checks the search for the largest red blob in a frame, and the conversion of camera YUYV data to
 * RGB. Small frames drawn as text or written out as bytes go into the tracker, and the blob's
 * inclusive box and pixel count are compared with values that can be read off the picture.
 */
#include "platform/video/colour_blob_tracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/video/v4l2_frame_source.h"

namespace lr {
namespace {

/// A picture drawn from rows of characters: 'R' a red in the window, 'r' a red just outside
/// it, '.' a grey.
VideoFrame picture(const std::vector<std::string>& rows) {
    // The width comes from the first row, so there must be at least one row and they must be
    // equally long, or the bytes will not match width times height.
    VideoFrame f;
    f.height = static_cast<int>(rows.size());
    f.width = static_cast<int>(rows[0].size());
    for (const std::string& row : rows) {
        for (char c : row) {
            const std::uint8_t rgb[3][3] = {{200, 30, 30}, {99, 30, 30}, {90, 90, 90}};
            const auto& p = rgb[c == 'R' ? 0 : c == 'r' ? 1 : 2];
            f.rgb.insert(f.rgb.end(), p, p + 3);
        }
    }
    return f;
}

TEST(ColourBlobTracker, FindsTheLargestFourConnectedBlobWithItsBoxAndCount) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool found;
        Blob blob;
    };
    // A blob lists left, right, top, bottom, count. In the first row the right-hand blob spans
    // columns 5 to 7 and rows 1 to 3 with 3 + 3 + 1 = 7 pixels, against 4 for the square.
    const Case cases[] = {
        {"two blobs: the larger wins",
         {"RR......", "RR...RRR", ".....RRR", "......R."},
         true,
         {5, 7, 1, 3, 7}},
        {"only colours just outside the window", {"rrr.", "r.r.", "rrrr"}, false, {}},
        {"touching corners do not join", {"R.R", ".R.", "R.R"}, true, {0, 0, 0, 0, 1}},
        {"a blob along every edge, round a hole",
         {"RRRRR", "R...R", "RRRRR"},
         true,
         {0, 4, 0, 2, 12}},
        {"one pixel in the last corner", {"....", "...R"}, true, {3, 3, 1, 1, 1}},
        {"among equals the first found, reading from the top",
         {"..RR", "....", "RR.."},
         true,
         {2, 3, 0, 0, 2}},
    };
    // One tracker serves pictures of differing sizes, so anything left over from an earlier frame
    // would show up in a later case.
    ColourBlobTracker tracker;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Blob> blob = tracker.largest(picture(c.rows));
        ASSERT_EQ(blob.has_value(), c.found);
        if (!blob) continue;
        EXPECT_EQ(blob->left, c.blob.left);
        EXPECT_EQ(blob->right, c.blob.right);
        EXPECT_EQ(blob->top, c.blob.top);
        EXPECT_EQ(blob->bottom, c.blob.bottom);
        EXPECT_EQ(blob->count, c.blob.count);
    }
}

TEST(ColourBlobTracker, TheWindowsBoundsCountAndABadFrameFindsNothing) {
    ColourBlobTracker tracker;
    // Two neighbouring pixels at opposite limits of the window; a count of 2 proves that both
    // limits are inclusive.
    VideoFrame edge{2, 1, {100, 70, 70, 255, 0, 0}};
    const std::optional<Blob> blob = tracker.largest(edge);
    ASSERT_TRUE(blob);
    EXPECT_EQ(blob->count, 2);
    // Claims 16 pixels, which need 48 bytes, but carries 3.
    VideoFrame truncated{4, 4, {200, 0, 0}};
    EXPECT_FALSE(tracker.largest(truncated));
    EXPECT_FALSE(tracker.largest(VideoFrame{}));
}

TEST(V4l2FrameSource, YuyvPairsBecomeRgb) {
    struct Case {
        unsigned char y, u, v;
        int r, g, b;
    };
    const Case cases[] = {
        {16, 128, 128, 0, 0, 0},
        {235, 128, 128, 255, 255, 255},
        {81, 90, 240, 255, 0, 0},
        {145, 54, 34, 0, 255, 0},
    };
    for (const Case& c : cases) {
        // Four bytes hold two pixels, each with its own y and sharing one u and one v, so both
        // must come out the same colour here.
        const unsigned char yuyv[4] = {c.y, c.u, c.y, c.v};
        VideoFrame out;
        V4l2FrameSource::yuyvToRgb(yuyv, 2, 1, out);
        ASSERT_EQ(out.rgb.size(), 6u);
        for (int k : {0, 3}) {
            EXPECT_NEAR(out.rgb[static_cast<std::size_t>(k)], c.r, 3) << int(c.y);
            EXPECT_NEAR(out.rgb[static_cast<std::size_t>(k) + 1], c.g, 3) << int(c.y);
            EXPECT_NEAR(out.rgb[static_cast<std::size_t>(k) + 2], c.b, 3) << int(c.y);
        }
    }
}

}  // namespace
}  // namespace lr
