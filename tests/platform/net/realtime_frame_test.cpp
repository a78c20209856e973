#include "platform/net/realtime_frame.h"

#include <gtest/gtest.h>

namespace lr {
namespace {

TEST(RealtimeFrame, EveryFieldSurvivesTheTripAndTheLayoutIsLittleEndian) {
    Frame f;
    f.kind = FrameKind::Automatch;
    f.minPlayers = 2;
    f.maxPlayers = 8;
    f.mask = 0x0102030405060708ull;
    f.variant = 0x0A0B0C0D;
    const auto bytes = encodeFrame(f);
    ASSERT_EQ(bytes, (std::vector<std::uint8_t>{'A', 2, 8, 8, 7, 6, 5, 4, 3, 2, 1, 0x0D, 0x0C, 0x0B,
                                                0x0A}));
    const auto back = parseFrame(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->mask, f.mask);
    EXPECT_EQ(back->variant, f.variant);

    Frame score = textFrame(FrameKind::SubmitScore, "best");
    score.number = -5;
    EXPECT_EQ(parseFrame(encodeFrame(score))->number, -5);
}

TEST(RealtimeFrame, WhatDoesNotParseIsRefused) {
    const std::vector<std::vector<std::uint8_t>> bad{
        {},                      // nothing
        {0x00},                  // no such kind
        {'H'},                   // text length missing
        {'H', 3, 'A', 'n'},      // text shorter than its length
        {'L', 0},                // a byte past a frame with no fields
        {'K', 1, 'x', 1, 2, 3},  // score cut short
    };
    for (const auto& bytes : bad) EXPECT_FALSE(parseFrame(bytes)) << bytes.size() << " bytes";
    std::vector<std::uint8_t> big(kMaxFrameBytes + 1, 'x');
    big[0] = 'S';
    EXPECT_FALSE(parseFrame(big));
    big.pop_back();
    EXPECT_TRUE(parseFrame(big));  // exactly the limit
}

}  // namespace
}  // namespace lr
