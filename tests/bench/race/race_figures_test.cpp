#include "bench/race/race_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace lr::bench {
namespace {

GameTrace traceOf(const std::string& text) {
    std::istringstream in(text);
    return readTrace(in);
}

// Rider "a" rides 10 units a second along z from 100 s to 101 s; rider "b" stands at z 50.
const char* kTraceA =
    "100.0 own a 0 0 0\n"
    "100.5 own a 0 0 5\n"
    "101.0 own a 0 0 10\n"
    "100.5 drawn b 3 0 50\n"         // drawn 3 units off to the side
    "101.4 drawn b 0 0 54\n"         // after b's race: b stands where it stopped, 4 off
    "103.0 drawn b 0 0 99\n"         // long after: nothing to lay it against
    "100.5 drawn Computer1 0 0 0\n"  // a rider no game traced
    "100.6 correction - 0.25\n"
    "not a line\n";
const char* kTraceB =
    "100.0 own b 0 0 50\n"
    "100.5 own b 0 0 50\n"
    "101.0 own b 0 0 50\n"
    "100.25 drawn a 0 0 3.5\n"  // a was at 2.5
    "100.75 drawn a 0 2 7.5\n"  // drawn 2 units above a
    "101.0 correction - 1.5\n";

TEST(RaceFigures, ARiderIsFoundBetweenItsSamplesAndHeldAtItsEnd) {
    const GameTrace a = traceOf(kTraceA);
    EXPECT_EQ(a.ownId, "a");
    EXPECT_EQ(a.unreadLines, 1);
    EXPECT_EQ(a.corrections, std::vector<float>{0.25f});
    const struct {
        double seconds;
        std::optional<float> z;
    } cases[] = {
        {99.9, std::nullopt}, {100.0, 0.0f},  {100.25, 2.5f},
        {101.0, 10.0f},       {101.5, 10.0f}, {102.5, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto at = whereAt(a.own, c.seconds, 1.0);
        ASSERT_EQ(at.has_value(), c.z.has_value()) << c.seconds;
        if (at) {
            EXPECT_FLOAT_EQ(at->z, *c.z) << c.seconds;
        }
    }
    // A stalled game's gap is not filled in.
    const GameTrace stalled = traceOf("1 own s 0 0 0\n2 own s 0 0 10\n");
    EXPECT_FALSE(whereAt(stalled.own, 1.5, 1.0));
}

TEST(RaceFigures, DrawnErrorLaysEachGamesDrawingAgainstTheOtherGamesOwnRider) {
    const DrawnError e = drawnError({traceOf(kTraceA), traceOf(kTraceB)});
    EXPECT_FLOAT_EQ(e.largest, 4.0f);
    EXPECT_FLOAT_EQ(e.largestRacing, 3.0f);
    EXPECT_EQ(e.distances.size(), 4u);
    // The same distances across the ground and in height, in the same order.
    ASSERT_EQ(e.alongGround.size(), 4u);
    ASSERT_EQ(e.height.size(), 4u);
    EXPECT_FLOAT_EQ(*std::max_element(e.alongGround.begin(), e.alongGround.end()), 4.0f);
    EXPECT_FLOAT_EQ(*std::max_element(e.height.begin(), e.height.end()), 2.0f);
    // Standing on the line, a rider is lined up elsewhere by the other game: not counted
    // until it rides off.
    const GameTrace waits = traceOf("99.0 own w 0 0 0\n100.0 own w 0 0 0\n100.4 own w 0 0 4\n");
    const GameTrace seer =
        traceOf("99.0 own s 0 0 0\n99.5 drawn w -6.5 0 0\n100.2 drawn w 0 0 3\n");
    EXPECT_DOUBLE_EQ(letGoAt(waits.own), 100.0);
    const DrawnError lined = drawnError({waits, seer});
    EXPECT_EQ(lined.distances.size(), 1u);
    EXPECT_NEAR(lined.largest, 1.0f, 1e-4f);
    // A game that left the race on a failure: where its rider went after that is unknown.
    GameTrace left = traceOf(kTraceB);
    left.endsAtFinish = false;
    EXPECT_FLOAT_EQ(drawnError({traceOf(kTraceA), left}).largest, 3.0f);
}

std::string summary(const std::string& race) {
    return "lanerider: some log line\n{\"scenes\":[\"TGame\"],\"race\":" + race + "}\n";
}

const std::string kAFirst =
    summary(R"j({"kind":"quick","riders":[{"name":"Ann (you)","place":1,"finished":true},)j"
            R"j({"name":"Bo","place":2,"finished":false}],"largest_correction":2.5})j");
const std::string kAFirstSeenByBo =
    summary(R"j({"kind":"quick","riders":[{"name":"Ann","place":1,"finished":true},)j"
            R"j({"name":"Bo (you)","place":2,"finished":false}],"largest_correction":1.0})j");
const std::string kBoFirst =
    summary(R"j({"kind":"quick","riders":[{"name":"Bo (you)","place":1,"finished":true},)j"
            R"j({"name":"Ann","place":2,"finished":false}]})j");
const std::string kLost = summary(R"j({"connection_lost":true})j");

TEST(RaceFigures, ARaceFinishesWhenEveryGameReachedItsPlacesAndTheyAgree) {
    const struct {
        const char* what;
        std::vector<std::string> outputs;
        bool finished, agree, failed;
    } cases[] = {
        {"one winner for both", {kAFirst, kAFirstSeenByBo}, true, true, false},
        {"each its own winner", {kAFirst, kBoFirst}, true, false, false},
        {"one game lost the connection", {kAFirst, kLost}, false, false, false},
        {"both lost it", {kLost, kLost}, false, false, true},
        {"one game printed nothing", {kAFirst, "crashed\n"}, false, false, false},
        {"against computer riders",
         {summary(R"j({"kind":"computer","riders":[{"name":"Ann","place":1,"finished":true}]})j"),
          kAFirstSeenByBo},
         false,
         false,
         false},
    };
    for (const auto& c : cases) {
        RaceRun race;
        for (const std::string& out : c.outputs) race.outcomes.push_back(readOutcome(out));
        const RaceVerdict v = judge(race);
        EXPECT_EQ(v.finished, c.finished) << c.what;
        EXPECT_EQ(v.placesAgree, c.agree) << c.what;
        EXPECT_EQ(v.failedOnEverySide, c.failed) << c.what;
    }
}

TEST(RaceFigures, TheClosingLineCountsTheRacesAndTakesTheCorrectionsP99) {
    RaceRun good;
    good.traces = {traceOf(kTraceA), traceOf(kTraceB)};
    good.outcomes = {readOutcome(kAFirst), readOutcome(kAFirstSeenByBo)};
    RaceRun split = good;
    split.outcomes[1] = readOutcome(kBoFirst);
    EXPECT_EQ(figuresLine({good, good}),
              "races finished 2 of 2, drawn error at most 4.00 (3.00 while racing, p50 2.00, "
              "p99 4.00; along the ground p99 4.00, height p99 2.00), corrections p99 1.50 "
              "(largest 2.50 over 4 syncs), every game agreed on the places");
    EXPECT_EQ(figuresLine({good, split}).substr(0, 22), "races finished 2 of 2,");
    EXPECT_NE(figuresLine({good, split}).find("places differed in 1 of 2"), std::string::npos);
    std::vector<float> hundred;
    for (int i = 1; i <= 100; ++i) hundred.push_back(static_cast<float>(i));
    EXPECT_EQ(percentile(hundred, 99), 99.0f);
    EXPECT_EQ(percentile({}, 99), 0.0f);
}

}  // namespace
}  // namespace lr::bench
