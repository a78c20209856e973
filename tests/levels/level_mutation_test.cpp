/*
 * Damages valid level texts at random, 1500 times, and checks that the parser changes only what it
 * may. A refused text must leave the store and the placed pieces alone, and an opened one may
 * touch only two keys. The texts go straight to openLevelText, and the pieces are placed without
 * waiting for the play scene. One world serves the whole loop, so each round compares against a
 * snapshot of its own.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "editor/main_view.h"
#include "platform/core/random.h"
#include "tests/levels/level_fixture.h"

namespace lr {
namespace {

constexpr std::array<std::string_view, 3> kSeeds{
    "<levels skyno='1_0'><el name='Ramp' xx='1.5' yy='0' rotz='0' /><el name='Curve90' xx='-2' "
    "yy='0' rotz='0' /><el name='circle' xx='0' yy='0' rotz='0' /></levels>",
    "<levels skyno='3_2_9'><el name='circle' xx='1.234568E+07' yy='-3.75' rotz='90' zz='40' "
    "/></levels>",
    "<levels skyno='1_0'></levels>"};
/// Pieces of the format a mutation splices in, so mutants stay near the shapes that matter.
constexpr std::array<std::string_view, 14> kTokens{"<el",       " />",
                                                   "'",         "zz='",
                                                   "xx='",      "E+",
                                                   "E-",        "_",
                                                   "-",         "<",
                                                   "&amp;",     std::string_view("\0", 1),
                                                   "</levels>", "<levels skyno='"};

// The upper end of range() is excluded, so this makes one to four edits, and range(0, 14) covers
// the 14 tokens exactly.
std::string mutate(std::string text, Random& random) {
    const int edits = random.range(1, 5);
    for (int i = 0; i < edits; ++i) {
        // The position may equal the text's length. Inserting there appends and erasing there
        // removes nothing, but overwriting needs the check in the first case.
        const int at = random.range(0, static_cast<int>(text.size()) + 1);
        const auto pos = static_cast<std::size_t>(at);
        switch (random.range(0, 4)) {
            case 0:
                if (pos < text.size()) text[pos] = static_cast<char>(random.range(0, 256));
                break;
            case 1:
                text.erase(pos, static_cast<std::size_t>(random.range(1, 12)));
                break;
            case 2: {
                const auto token = kTokens[static_cast<std::size_t>(random.range(0, 14))];
                // Passing the size keeps the token that is a single zero byte, which would count
                // as empty if it were read as a C string.
                text.insert(pos, token.data(), token.size());
                break;
            }
            default:
                // Inserts a copy of the text's own tail, starting at or before the position:
                // "abcd" at 2 with a tail from 1 becomes "abbcdcd". This repeats elements and
                // closing tags.
                text.insert(pos, text.substr(static_cast<std::size_t>(random.range(0, at + 1))));
        }
    }
    return text;
}

/// Mutated level texts never crash or hang the store; one that does not open changes nothing,
/// and one that opens changes only what opening a level writes.
TEST_F(LevelFixture, MutatedTextsChangeNothingTheyShouldNot) {
    // The seed is fixed, so a text that fails comes up again on the next run.
    Random random(20261230);
    int opened = 0;
    for (int i = 0; i < 1500; ++i) {
        const std::string text =
            mutate(std::string(kSeeds[static_cast<std::size_t>(i % 3)]), random);
        auto before = store().values();
        const std::size_t placedBefore = MainView::allobjs.size();
        if (!parser().openLevelText("999999", text)) {
            ASSERT_EQ(store().values(), before) << text;
            ASSERT_EQ(MainView::allobjs.size(), placedBefore) << text;
            continue;
        }
        ++opened;
        const int placed = parser().spawnLevelPieces();
        ASSERT_LE(static_cast<std::size_t>(placed), LevelParser::levelElements.size());
        auto after = store().values();
        // Opening a level may write these two keys, so they are taken out of both snapshots, and
        // everything left must match.
        for (const char* written : {"ulevelss", "999999skyboxnumber"}) {
            before.erase(written);
            after.erase(written);
        }
        ASSERT_EQ(after, before) << text;
        frames();
    }
    // Guards the test itself: if nearly all texts were refused, the checks on opened levels would
    // hardly run.
    EXPECT_GT(opened, 50) << "the mutations should also make levels that open";
    EXPECT_EQ(engine.log().contractErrors(), 0);
}

}  // namespace
}  // namespace lr
