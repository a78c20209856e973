/*
 * Pins down the text form of a level: how numbers are written and read, how names join the stored
 * list, and how pieces become one line of XML. Numbers are compared with printf as the reference,
 * then read back and written again, since a level that is opened and saved must not drift. The
 * name list and the level text are checked against exact strings.
 */
#include "levels/level_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "levels/level_name_list.h"
#include "levels/level_number.h"

namespace lr {
namespace {

// The reference text. "%.7G" keeps at most seven significant digits, drops trailing zeros and
// writes an upper-case exponent. The longest results, such as "-1.234568E-05", are far shorter
// than the buffer.
std::string printfG(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    return buffer;
}

TEST(LevelNumber, WritesWhatPrintfWritesAndReadsItBackToTheSameText) {
    // Several values lie where the notation changes: 9999999 still fits seven digits and is
    // written plainly, while -1e7 needs eight and becomes "-1E+07". At the small end 1e-5 becomes
    // "1E-05", but -0.000123456789 stays "-0.0001234568".
    for (const float value : {0.0f, 1e-5f, 9.9999995e6f, 1234567.5f, -0.000123456789f, 3.4e38f,
                              12.5f, -3.75f, 123.456789f, 1.23456789e7f, 1.23456789f, 1e-30f, -1e7f,
                              9999999.0f, 0.1f, 359.99999f, -2.0f}) {
        const std::string text = level_number::format(value);
        EXPECT_EQ(text, printfG(value)) << value;
        const auto back = level_number::readNumber(text);
        ASSERT_TRUE(back) << text;
        // Seven digits do not always identify a float, so the value read back may differ slightly
        // from the first. What must hold is that writing it again gives the same text.
        EXPECT_EQ(level_number::format(*back), text) << "a second save changed " << text;
        EXPECT_NEAR(*back, value, std::abs(value) * 1e-6) << text;
    }
    // Here the format departs from printf, which would write "-0" for negative zero and a word for
    // a value that is not a number.
    EXPECT_EQ(level_number::format(-0.0f), "0");
    EXPECT_EQ(level_number::format(NAN), "0");
    EXPECT_EQ(level_number::format(123.456789f), "123.4568");
    EXPECT_EQ(level_number::format(1.23456789e7f), "1.234568E+07");
}

TEST(LevelNumber, ReadsAnyPlainDecimalAndNothingElse) {
    struct Case {
        const char* text;
        bool reads;
        float value;
    };
    // 1e39 is a proper decimal but exceeds the largest float, about 3.4e38, so it is refused and
    // not read as infinity.
    for (const Case& c :
         {Case{"1E-05", true, 1e-5f}, Case{"1e-05", true, 1e-5f}, Case{"+2.5", true, 2.5f},
          Case{".5", true, 0.5f},     Case{"5.", true, 5},        Case{"-0", true, 0},
          Case{"007", true, 7},       Case{"1.5E3", true, 1500},  Case{"", false, 0},
          Case{" 1", false, 0},       Case{"1 ", false, 0},       Case{"0x10", false, 0},
          Case{"inf", false, 0},      Case{"nan", false, 0},      Case{"1e39", false, 0},
          Case{"1,5", false, 0},      Case{"abc", false, 0},      Case{"+-1", false, 0},
          Case{"--1", false, 0},      Case{"-", false, 0},        Case{"+", false, 0},
          Case{"1e", false, 0}}) {
        const auto read = level_number::readNumber(c.text);
        EXPECT_EQ(read.has_value(), c.reads) << '"' << c.text << '"';
        // A mismatch is already reported above; the value is compared only where there is one to
        // compare.
        if (read && c.reads) {
            EXPECT_FLOAT_EQ(*read, c.value) << c.text;
        }
    }
    EXPECT_EQ(level_number::readInteger("-12"), -12);
    // Stricter than readNumber(), which takes a leading "+". 2147483648 is one more than a 32-bit
    // int can hold.
    for (const char* bad : {"", "+1", "1.0", " 1", "2147483648", "1a", "-"})
        EXPECT_FALSE(level_number::readInteger(bad)) << '"' << bad << '"';
}

TEST(LevelNameList, MatchesWholeNamesAndKeepsTheStoredForm) {
    struct Case {
        const char* list;
        const char* name;
        const char* after;
    };
    for (const Case& c : {
             Case{"", "123456", "123456"},                // no leading "_"
             Case{"123456", "654321", "123456_654321"},   // the second after a "_"
             Case{"_", "123456", "_123456"},              // one character: directly after it
             Case{"7", "123456", "7_123456"},             // ...unless it is a name itself
             Case{"123456", "12", "123456_12"},           // a part of a name is not the name
             Case{"123456_12", "12", "123456_12"},        // listed: unchanged
             Case{"_123456", "123456", "_123456"},        // the old leading "_" stays
             Case{"a_", "b", "a_b"}, Case{"x", "", "x"},  // the empty name is never added
         }) {
        EXPECT_EQ(level_name_list::append(c.list, c.name), c.after)
            << '"' << c.list << "\" + \"" << c.name << '"';
    }
}

TEST(LevelText, WritesOneLineWithZOnlyWhereThePieceIsOffTheLine) {
    // The negative zeros must leave no trace: as a y it is written "0", and as a z it counts as on
    // the line, so no zz appears. The last name holds all five characters that XML escapes.
    const std::string text = LevelText::write(2, -1,
                                              {{"Ramp", {1.5f, 0, 0}, 0},
                                               {"circle", {0, -0.0f, 40}, 90},
                                               {"Odd'<&>\"", {1.23456789f, 0, -0.0f}, 359.5f}});
    EXPECT_EQ(text,
              "<levels skyno='2_-1'><el name='Ramp' xx='1.5' yy='0' rotz='0' />"
              "<el name='circle' xx='0' yy='0' rotz='90' zz='40' />"
              "<el name='Odd&apos;&lt;&amp;&gt;&quot;' xx='1.234568' yy='0' rotz='359.5' />"
              "</levels>");
    std::string why;
    const auto level = LevelText::read(text, why);
    ASSERT_TRUE(level) << why;
    ASSERT_EQ(level->elements.size(), 3u);
    // Reading turns the escapes back, so the name survives the round trip unchanged.
    EXPECT_EQ(level->elements[2].name, "Odd'<&>\"");
    // Without pieces there is still an opening and a closing tag, not a self-closing one.
    EXPECT_EQ(LevelText::write(0, 0, {}), "<levels skyno='0_0'></levels>");
}

}  // namespace
}  // namespace lr
