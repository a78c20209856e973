/*
 * Checks the ease functions against a table of reference curves, each paired with the name that
 * Ease::find looks up. The references work on 0..1 in double, and the tests stretch them to a
 * start and an end before comparing them with the float results. Interior points are compared
 * within a tolerance, while both ends must match exactly. The remaining tests cover the slowly
 * decaying elastic curve and the lookup by name.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace lr {
namespace {

// Expected values come from the curves written afresh on 0..1 in the normalised forms
// collected at easings.net (and iTween's for spring and punch), not from the game's code:
// a slip in either the constants or the algebra shows up as a mismatch.
using Curve = std::function<double(double)>;

constexpr double kPi = std::numbers::pi;

// Four parabolas of equal steepness, each shifted right and raised so that neighbours meet at 1.
// At x = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1, and the second gives 0.25 + 0.75 = 1. The
// added constants are the low points of the rebounds. The other two bounce curves are built from
// this one.
double bounceOut(double x) {
    const double n = 7.5625, d = 2.75;
    if (x < 1 / d) return n * x * x;
    if (x < 2 / d) return n * (x - 1.5 / d) * (x - 1.5 / d) + 0.75;
    if (x < 2.5 / d) return n * (x - 2.25 / d) * (x - 2.25 / d) + 0.9375;
    return n * (x - 2.625 / d) * (x - 2.625 / d) + 0.984375;
}

// Sets how far the back curves swing past their ends; a larger value swings further.
const double kC1 = 1.70158;
const double kC2 = kC1 * 1.525;
// One more than kC1, so that easeInBack ends on kC3 - kC1 = 1.
const double kC3 = kC1 + 1;

struct NamedCurve {
    std::string name;
    Curve f;
};

// Built on the first call and shared by the tests. The name both finds the function under test and
// labels a failure, so it must be one that Ease::find knows.
const std::vector<NamedCurve>& curves() {
    static const std::vector<NamedCurve> all = {
        {"linear", [](double x) { return x; }},
        {"spring",
         [](double x) {
             // The factor (1 - x)^2.2 fades the sine out, so at x = 1 what is left is x * 1 = 1.
             return (std::sin(x * kPi * (0.2 + 2.5 * x * x * x)) * std::pow(1 - x, 2.2) + x) *
                    (1 + 1.2 * (1 - x));
         }},
        {"punch",
         [](double x) {
             // The sine is not at a zero when x = 1, so without this case the punch would stop
             // slightly off its rest value.
             if (x == 0 || x == 1) return 0.0;
             return std::pow(2, -10 * x) * std::sin(x * 2 * kPi / 0.3);
         }},
        {"easeInQuad", [](double x) { return x * x; }},
        {"easeOutQuad", [](double x) { return 1 - (1 - x) * (1 - x); }},
        {"easeInOutQuad",
         [](double x) { return x < 0.5 ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2; }},
        {"easeInCubic", [](double x) { return x * x * x; }},
        {"easeOutCubic", [](double x) { return 1 - std::pow(1 - x, 3); }},
        {"easeInOutCubic",
         [](double x) { return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2; }},
        {"easeInQuart", [](double x) { return std::pow(x, 4); }},
        {"easeOutQuart", [](double x) { return 1 - std::pow(1 - x, 4); }},
        {"easeInOutQuart",
         [](double x) { return x < 0.5 ? 8 * std::pow(x, 4) : 1 - std::pow(-2 * x + 2, 4) / 2; }},
        {"easeInQuint", [](double x) { return std::pow(x, 5); }},
        {"easeOutQuint", [](double x) { return 1 - std::pow(1 - x, 5); }},
        {"easeInOutQuint",
         [](double x) { return x < 0.5 ? 16 * std::pow(x, 5) : 1 - std::pow(-2 * x + 2, 5) / 2; }},
        {"easeInSine", [](double x) { return 1 - std::cos(x * kPi / 2); }},
        {"easeOutSine", [](double x) { return std::sin(x * kPi / 2); }},
        {"easeInOutSine", [](double x) { return -(std::cos(kPi * x) - 1) / 2; }},
        {"easeInExpo", [](double x) { return x == 0 ? 0 : std::pow(2, 10 * x - 10); }},
        {"easeOutExpo", [](double x) { return x == 1 ? 1 : 1 - std::pow(2, -10 * x); }},
        {"easeInOutExpo",
         [](double x) {
             // The halves do not reach their ends by themselves: at x = 0 the first would give
             // 2^-10 / 2, about 0.0005.
             if (x == 0 || x == 1) return x;
             return x < 0.5 ? std::pow(2, 20 * x - 10) / 2 : (2 - std::pow(2, -20 * x + 10)) / 2;
         }},
        {"easeInCirc", [](double x) { return 1 - std::sqrt(1 - x * x); }},
        {"easeOutCirc", [](double x) { return std::sqrt(1 - (x - 1) * (x - 1)); }},
        {"easeInOutCirc",
         [](double x) {
             return x < 0.5 ? (1 - std::sqrt(1 - 4 * x * x)) / 2
                            : (std::sqrt(1 - std::pow(-2 * x + 2, 2)) + 1) / 2;
         }},
        {"easeInBounce", [](double x) { return 1 - bounceOut(1 - x); }},
        {"easeOutBounce", [](double x) { return bounceOut(x); }},
        {"easeInOutBounce",
         [](double x) {
             // Each half is a whole bounce at half size, the first one mirrored. For x = 0.25 it
             // takes bounceOut(0.5) = 0.765625 and gives (1 - 0.765625) / 2, about 0.117.
             return x < 0.5 ? (1 - bounceOut(1 - 2 * x)) / 2 : (1 + bounceOut(2 * x - 1)) / 2;
         }},
        {"easeInBack", [](double x) { return kC3 * x * x * x - kC1 * x * x; }},
        {"easeOutBack",
         [](double x) { return 1 + kC3 * std::pow(x - 1, 3) + kC1 * std::pow(x - 1, 2); }},
        {"easeInOutBack",
         [](double x) {
             // The halves join at x = 0.5, where the second gives (-(kC2 + 1) + kC2 + 2) / 2 =
             // 0.5.
             return x < 0.5 ? (std::pow(2 * x, 2) * ((kC2 + 1) * 2 * x - kC2)) / 2
                            : (std::pow(2 * x - 2, 2) * ((kC2 + 1) * (x * 2 - 2) + kC2) + 2) / 2;
         }},
        {"easeInElastic",
         [](double x) {
             if (x == 0 || x == 1) return x;
             return -std::pow(2, 10 * x - 10) * std::sin((x * 10 - 10.75) * 2 * kPi / 3);
         }},
        {"easeOutElastic",
         [](double x) {
             if (x == 0 || x == 1) return x;
             return std::pow(2, -10 * x) * std::sin((x * 10 - 0.75) * 2 * kPi / 3) + 1;
         }},
        {"easeInOutElastic",
         [](double x) {
             if (x == 0 || x == 1) return x;
             // One swing lasts 4.5 units of 20x, which is 0.225 of the run. At x = 0.5 the sine is
             // exactly -1, so both halves give 0.5 there.
             const double c5 = 2 * kPi / 4.5;
             return x < 0.5
                        ? -(std::pow(2, 20 * x - 10) * std::sin((20 * x - 11.125) * c5)) / 2
                        : (std::pow(2, -20 * x + 10) * std::sin((20 * x - 11.125) * c5)) / 2 + 1;
         }},
        {"easeOutElasticOrlin",
         [](double x) {
             // The slow decay makes the end case matter here: at x = 1 the formula alone gives 1 +
             // 1.3^-10 * 0.5, about 1.036.
             if (x == 0 || x == 1) return x;
             return std::pow(1.3, -10 * x) * std::sin((x - 0.075) * 2 * kPi / 0.3) + 1;
         }},
    };
    return all;
}

// Midpoints on both sides of every piecewise seam (0.5 for in-out, 1/2.75, 2/2.75 and 2.5/2.75
// for bounce) and near both ends, where expo and elastic change fastest.
const double kPoints[] = {0.01, 0.1, 0.25, 0.3, 0.36, 0.45, 0.5, 0.55, 0.7, 0.75, 0.9, 0.99};

TEST(Ease, EveryCurveMatchesItsPublishedFormulaBetweenAnyStartAndEnd) {
    // A plain unit range, one that crosses zero and one that runs downwards, so a mistake in
    // applying the start or the sign of the change cannot hide.
    const struct { float s, e; } ranges[] = {{0, 1}, {-3, 5}, {10, 2}};
    for (const NamedCurve& c : curves()) {
        const Ease::Fn fn = Ease::find(c.name);
        ASSERT_NE(fn, nullptr) << c.name;
        for (const auto& r : ranges) {
            for (double v : kPoints) {
                const double want = r.s + (r.e - r.s) * c.f(v);
                // The slack grows with the size of the value because the result is a float: a
                // wanted 5 allows 2e-5 * 6 = 0.00012.
                EXPECT_NEAR(fn(r.s, r.e, static_cast<float>(v)), want, 2e-5 * (1 + std::abs(want)))
                    << c.name << " from " << r.s << " to " << r.e << " at " << v;
            }
        }
    }
}

TEST(Ease, EveryCurveStartsExactlyAtStartAndEndsExactlyAtEnd) {
    for (const NamedCurve& c : curves()) {
        const Ease::Fn fn = Ease::find(c.name);
        ASSERT_NE(fn, nullptr) << c.name;
        // Compared without slack, so an ease that merely comes close to its start or end fails.
        EXPECT_EQ(fn(-3.0f, 5.0f, 0.0f), -3.0f) << c.name;
        // A punch is a jolt that returns to rest; every other curve lands on its target.
        EXPECT_EQ(fn(-3.0f, 5.0f, 1.0f), c.name == "punch" ? -3.0f : 5.0f) << c.name;
    }
}

TEST(Ease, OrlinIsTheSlowlyDecayingOutElastic) {
    // Worked by hand from c * 1.3^(-10v) * sin((v - 0.075) * 2pi / 0.3) + c + s.
    const struct {
        float v, want;
    } table[] = {
        {0.075f, 1.0f},                         // the sine's zero: on the target
        {0.15f, 1.0f + std::pow(1.3f, -1.5f)},  // crest: sin = 1
        {0.3f, 1.0f - std::pow(1.3f, -3.0f)},   // trough: sin = -1
        {0.45f, 1.0f + std::pow(1.3f, -4.5f)},  // next crest, much less damped than 2^(-4.5)
        {0.375f, 1.0f},                         // zero again
    };
    for (const auto& row : table) {
        EXPECT_NEAR(Ease::easeOutElasticOrlin(0.0f, 1.0f, row.v), row.want, 1e-5) << row.v;
    }
    // Between 0.9 (0.9, 0.9) and (1, 1) like a pulsing button: still wobbling at the end.
    EXPECT_NEAR(Ease::easeOutElasticOrlin(0.9f, 1.0f, 0.45f), 0.9f + 0.1f * table[3].want, 1e-5);
    // At v = 0.9 both sines stand at -1, so the distance from the target is the decay alone:
    // 1.3^-9 is about 0.094 here, against 2^-9, about 0.00195, for the ordinary elastic below.
    EXPECT_GT(std::abs(Ease::easeOutElasticOrlin(0.0f, 1.0f, 0.9f) - 1.0f), 0.09f);
    EXPECT_LT(std::abs(Ease::easeOutElastic(0.0f, 1.0f, 0.9f) - 1.0f), 0.002f);
    EXPECT_EQ(Ease::easeOutElasticOrlin(2.0f, 7.0f, 0.0f), 2.0f);
    EXPECT_EQ(Ease::easeOutElasticOrlin(2.0f, 7.0f, 1.0f), 7.0f);
}

TEST(Ease, NamesAreMatchedIgnoringCaseAndUnknownNamesLogAndRunLinear) {
    Log log;
    EXPECT_EQ(Ease::easeByName("easeincubic", log), &Ease::easeInCubic);
    EXPECT_EQ(Ease::easeByName("EASEOUTEXPO", log), &Ease::easeOutExpo);
    // Names in another case count as known, so neither lookup above may leave a line in the log.
    EXPECT_TRUE(log.lines().empty());

    const Ease::Fn fn = Ease::easeByName("easeOutWobble", log);
    // A quarter of the way from 2 to 4 is 2.5 on a straight line, which shows that the fallback is
    // usable and really linear.
    EXPECT_EQ(fn(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_TRUE(log.contains("\"easeOutWobble\" is not a known ease; using \"linear\""));
    EXPECT_EQ(Ease::find(""), nullptr);
    // A name that is merely the beginning of a known one, here easeOutExpo, must not match.
    EXPECT_EQ(Ease::find("easeOutExp"), nullptr);
}

}  // namespace
}  // namespace lr
