/*
 * Checks how a sync message is read and how the sender's delay is put into one. A table covers
 * full, shorter, longer and damaged forms; the second test fixes the order of the fields. A bad
 * position or lane refuses the whole message, while a damaged later field is left empty and noted
 * in the sync's ignored text.
 */
#include "race/race_sync.h"

#include <gtest/gtest.h>

#include "race/race_text.h"

namespace lr::test {
namespace {

// A refusal gives its reason through why; a sync that is only partly readable succeeds and reports
// through its own ignored field.
std::optional<RaceSync> read(const std::string& text, std::string& why) {
    return RaceSync::read(RaceText::split(text), why);
}

TEST(RaceSync, ReadsEachFormItKnowsAndPassesOverWhatDoesNotRead) {
    // Missing and unreadable fields differ: ending after "_3.00" leaves vertical speed and flight
    // empty without a note, while "_3.00_7" empties both and leaves one. Those two stand or fall
    // together, but "fast" loses only the speed and keeps the delay of 120.
    const struct {
        const char* text;
        bool reads;
        std::optional<float> speed, delay, up;
        std::optional<RiderFlight> flight;
        bool ignored;
    } cases[] = {
        {"sync_(6.20, 41.35, 1180.50)_2_45.00_120_-37.52_1", true, 45.0f, 120.0f, -37.52f,
         RiderFlight::Air, false},
        // The shorter forms other games send.
        {"sync_(6.20, 2.20, 180.50)_2", true, {}, {}, {}, {}, false},
        {"sync_(6.20, 2.20, 180.50)_2_45.00_120", true, 45.0f, 120.0f, {}, {}, false},
        // A field of a later form is read as far as it goes.
        {"sync_(6.20, 2.20, 180.50)_2_45.00_120_3.00_2_more", true, 45.0f, 120.0f, 3.0f,
         RiderFlight::Ramp, false},
        {"sync_(6.20, 2.20, 180.50)_2_45.00_120_3.00", true, 45.0f, 120.0f, {}, {}, false},
        {"sync_(6.20, 2.20, 180.50)_2_45.00_120_3.00_3", true, 45.0f, 120.0f, 3.0f,
         RiderFlight::Booster, false},
        {"sync_(6.20, 2.20, 180.50)_2_45.00_120_3.00_7", true, 45.0f, 120.0f, {}, {}, true},
        {"sync_(6.20, 2.20, 180.50)_2_45.00_120_up_2", true, 45.0f, 120.0f, {}, {}, true},
        {"sync_(6.20, 2.20, 180.50)_2_fast_120_0.00_0",
         true,
         {},
         120.0f,
         0.0f,
         RiderFlight::Ground,
         true},
        {"sync_(6.20, 2.20)_1", false, {}, {}, {}, {}, false},
        {"sync_(6.20, 2.20, 180.00)_3_45.00", false, {}, {}, {}, {}, false},
        {"sync_(6.20, 2.20, 180.00)", false, {}, {}, {}, {}, false},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so an earlier reason cannot pass for this one's.
        std::string why;
        const auto sync = read(c.text, why);
        // Fatal on a mismatch, because the code below relies on sync and c.reads agreeing.
        ASSERT_EQ(sync.has_value(), c.reads) << c.text;
        if (!sync) {
            EXPECT_FALSE(why.empty()) << c.text;
            continue;
        }
        // These compare optionals, so a value where none is expected fails as surely as a wrong
        // one.
        EXPECT_EQ(sync->speed, c.speed) << c.text;
        EXPECT_EQ(sync->senderDelayMillis, c.delay) << c.text;
        EXPECT_EQ(sync->verticalSpeed, c.up) << c.text;
        EXPECT_EQ(sync->flight, c.flight) << c.text;
        EXPECT_EQ(sync->ignored.empty(), !c.ignored) << c.text << ": " << sync->ignored;
    }
}

// The delay goes in right after the speed, not at the end: 180 lands between 45.00 and -12.50. In
// a sync that stops at the speed, the same place is the end, so 7 is appended.
TEST(RaceSync, TheDelayGoesInWhereAReaderOfTheShorterSyncLooksForIt) {
    const std::string sent =
        RaceSync::withSenderDelay("sync_(1.00, 30.00, 3.00)_1_45.00_-12.50_2", 180);
    EXPECT_EQ(sent, "sync_(1.00, 30.00, 3.00)_1_45.00_180_-12.50_2");
    // The older reader takes the position, the lane, the speed and the delay by their places.
    const std::vector<std::string> parts = RaceText::split(sent);
    // Index 0 is the word "sync". Only underscores separate fields, so the bracketed position
    // stays in one piece.
    EXPECT_EQ(parts[1], "(1.00, 30.00, 3.00)");
    EXPECT_EQ(parts[2], "1");
    EXPECT_EQ(parts[3], "45.00");
    EXPECT_EQ(parts[4], "180");
    EXPECT_EQ(RaceSync::withSenderDelay("sync_(1.00, 2.00, 3.00)_1_45.00", 7),
              "sync_(1.00, 2.00, 3.00)_1_45.00_7");
}

}  // namespace
}  // namespace lr::test
