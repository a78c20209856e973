/*
 * Checks the stack of timed bars shown for running power-ups. ShowPowerBar appends an entry with
 * its own duration and a vertical place, `raise`, and the entry shrinks and leaves as game time
 * passes. Array order is order of arrival while `raise` is the place in the stack, so the two can
 * disagree once an earlier bar has ended.
 */
#include <gtest/gtest.h>

#include "runner/leveltarget.h"
#include "tests/runner/display/display_fixture.h"

namespace lr::test {
namespace {

class PowerBars : public DisplayTest {
protected:
    GameObject& icon(const char* name) { return engine.createObject(name); }
};

TEST_F(PowerBars, TwoBarsStackATenthApartAndEachEndsOnItsOwnTimer) {
    GameObject& magnet = icon("Magneticon");
    GameObject& shield = icon("Shieldicon");
    hud->ShowPowerBar(hud->progressObj.get(), &magnet, 10);
    runFor(2.0);
    hud->ShowPowerBar(hud->progressObj.get(), &shield, 10);
    ASSERT_EQ(hud->progressBarArray.size(), 2u);
    EXPECT_FLOAT_EQ(hud->progressBarArray[0].raise, 0.0f);
    EXPECT_FLOAT_EQ(hud->progressBarArray[1].raise, Leveltarget::kBarRaise);
    EXPECT_EQ(hud->Lastbar()->icon.get(), &shield);
    const double now = engine.time().time;
    // Two of the first bar's ten seconds are gone, which leaves 8 / 10 = 0.8; the second bar has
    // only just begun.
    EXPECT_NEAR(hud->progressBarArray[0].fill(now), 0.8f, 0.01f) << "shrinks linearly";
    EXPECT_NEAR(hud->progressBarArray[1].fill(now), 1.0f, 0.01f);

    // The first bar is now 2.0 + 8.1 = 10.1 seconds old and over, the second only 8.1. The 2.0
    // seconds run further down take that one to 10.1 as well.
    runFor(8.1);
    ASSERT_EQ(hud->progressBarArray.size(), 1u) << "the first bar's end takes only it";
    EXPECT_EQ(hud->progressBarArray[0].icon.get(), &shield);
    ASSERT_EQ(hud->progressIconArray.size(), 1u);
    EXPECT_EQ(hud->progressIconArray[0].get(), &shield);
    runFor(2.0);
    EXPECT_TRUE(hud->progressBarArray.empty());
    EXPECT_TRUE(hud->progressIconArray.empty());
}

TEST_F(PowerBars, ThePowerUpTakenAgainAddsABarWhileTheFirstShrinksOn) {
    GameObject& magnet = icon("Magneticon");
    hud->ShowPowerBar(nullptr, &magnet, 10);
    runFor(4.0);
    hud->ShowPowerBar(nullptr, &magnet, 10);
    ASSERT_EQ(hud->progressBarArray.size(), 2u);
    // At 4.0 + 6.1 = 10.1 seconds the first bar is over. The second, 6.1 seconds old, keeps its
    // raised place and does not slide down.
    runFor(6.1);
    ASSERT_EQ(hud->progressBarArray.size(), 1u);
    EXPECT_FLOAT_EQ(hud->progressBarArray[0].raise, Leveltarget::kBarRaise);
}

// A bar placed by count alone would land on a running one once an earlier bar has ended.
TEST_F(PowerBars, ANewBarTakesTheLowestFreePlace) {
    GameObject& a = icon("A");
    GameObject& b = icon("B");
    GameObject& c = icon("C");
    hud->ShowPowerBar(nullptr, &a, 2);
    hud->ShowPowerBar(nullptr, &b, 10);
    // The two-second bar is gone, leaving one bar at kBarRaise. One running bar times kBarRaise
    // would give that same place again, so the new bar has to take 0.
    runFor(2.5);
    hud->ShowPowerBar(nullptr, &c, 10);
    ASSERT_EQ(hud->progressBarArray.size(), 2u);
    EXPECT_FLOAT_EQ(hud->progressBarArray[0].raise, Leveltarget::kBarRaise);
    EXPECT_FLOAT_EQ(hud->progressBarArray[1].raise, 0.0f) << "where the ended bar was";
}

TEST_F(PowerBars, ABarWithoutADurationIsRefusedWithALogLine) {
    hud->ShowPowerBar(nullptr, nullptr, 0);
    EXPECT_TRUE(hud->progressBarArray.empty());
    EXPECT_TRUE(engine.log().contains("power bar of 0"));
}

}  // namespace
}  // namespace lr::test
