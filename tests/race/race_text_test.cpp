/*
 * Fixes the text format that race messages are built from: vectors with two decimals, whole
 * numbers, underscore-separated fields and bytes escaped for the log. Vectors are written and read
 * back, and malformed input has to give an empty result, not a partial one.
 */
#include "race/race_text.h"

#include <gtest/gtest.h>

#include <clocale>

namespace lr {
namespace {

TEST(RaceText, VectorsAreWrittenWithTwoDecimalsAndReadBack) {
    struct Case {
        glm::vec3 v;
        const char* text;
    };
    const Case cases[] = {
        {{12.5f, 0.0f, 840.25f}, "(12.50, 0.00, 840.25)"},
        {{-6.5f, 2.004f, -0.001f}, "(-6.50, 2.00, 0.00)"},  // no "-0.00"
        {{0.006f, 1e6f, -3.333f}, "(0.01, 1000000.00, -3.33)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RaceText::formatVector(c.v), c.text);
        const auto back = parseVectorText(c.text);
        ASSERT_TRUE(back) << c.text;
        // Rounding to two decimals moves a value by up to 0.005, as 0.006 becomes 0.01, and the
        // rest of the tolerance covers float error.
        EXPECT_NEAR(back->x, c.v.x, 0.006f);
        EXPECT_NEAR(back->z, c.v.z, 0.006f);
    }
}

TEST(RaceText, TheDecimalPointIsAPointWhateverTheLocale) {
    // A locale with a decimal comma must not leak into a message another phone reads.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale here";
    EXPECT_EQ(RaceText::formatVector({1.5f, 2, 3}), "(1.50, 2.00, 3.00)");
    EXPECT_TRUE(parseVectorText("(1.50, 2.00, 3.00)"));
    // The locale belongs to the whole process, so it is put back for later tests. The skip above
    // needs no such step, since a failed setlocale changes nothing.
    std::setlocale(LC_NUMERIC, "C");
}

TEST(RaceText, AnythingButThreeNumbersInBracketsIsRefused) {
    // Some float parsers take "nan" and "inf", yet neither is a usable coordinate, and 1e999
    // overflows. A blank may follow a comma but not precede it.
    for (const char* bad :
         {"", "(", "()", "(1, 2)", "(1, 2, 3, 4)", "(a, 2, 3)", "(1, 2, 3x)", "(1,, 3)",
          "(nan, 0, 0)", "(inf, 0, 0)", "(1e999, 0, 0)", "(+1, 2, 3)", "(1 , 2, 3)"}) {
        EXPECT_FALSE(parseVectorText(bad)) << bad;
    }
    // Blanks before y and z are the format's; the brackets are only dropped, not checked.
    EXPECT_TRUE(parseVectorText("(1,2,3)"));
    EXPECT_TRUE(parseVectorText("[1, 2, 3]"));
}

TEST(RaceText, WholeNumbersAndFields) {
    EXPECT_EQ(RaceText::parseWhole("12"), 12);
    EXPECT_EQ(RaceText::parseWhole("-3"), -3);
    // The last entry does not fit a 32-bit integer and must be refused, not wrapped.
    for (const char* bad : {"", "1.5", "2x", " 2", "+2", "99999999999"})
        EXPECT_FALSE(RaceText::parseWhole(bad)) << bad;
    // The empty field is kept, so the fields after it hold their index.
    EXPECT_EQ(RaceText::split("a__b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(RaceText::split("sync_(1.00, 2.00, 3.00)_1").size(), 3u);
    // Control and non-ASCII bytes become \x and two hex digits, which keeps a message with a line
    // break on one log line.
    EXPECT_EQ(RaceText::forLog(std::string("a\nb\xff", 4)), "a\\x0ab\\xff");
}

}  // namespace
}  // namespace lr
