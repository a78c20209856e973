/*
 * Feeds broken level texts to the parser and checks how far each one gets. A text whose header
 * cannot be read is refused by openLevel, and the editor scene stays. A good header with a bad
 * piece gets as far as the play scene, and spawnLevelPieces then stops at that piece. The tests
 * rely on this order: store the text, open the level, wait for the play scene, then place the
 * pieces. Two further tests cover a piece ruled out by a filter and a level asked of the server.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/main_view.h"
#include "game/level_header.h"
#include "tests/levels/level_fixture.h"

namespace lr {
namespace {

/// A level text that does not open: the editor keeps its scene, its pieces, the header values
/// and the store, and the log says why.
struct RefusedCase {
    // Becomes the end of the test's name, so gtest needs it to be alphanumeric and different in
    // each row.
    const char* label;
    const char* text;  ///< null: nothing stored under the name
    const char* logged;
};

class LevelRefusedTest : public LevelFixture, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(LevelRefusedTest, LeavesEverythingAsItWas) {
    const RefusedCase& c = GetParam();
    if (c.text) store().setText("123456", c.text);
    // This piece and the sky 5 below are markers. The fixture resets the sky to 1 and the texts
    // also ask for 1, so only another number can show that nothing was overwritten.
    place("Ramp", {1, 0, 0});
    LevelHeader::skyboxnumber = 5;
    const auto before = store().values();
    parser().openLevel("123456", true);
    // A scene change takes frames to happen, so these give a wrongly started one time to show.
    frames(10);
    EXPECT_EQ(engine.activeScene(), "LevelEditor");
    EXPECT_EQ(placedNames(), "Ramp");
    EXPECT_EQ(LevelHeader::skyboxnumber, 5);
    EXPECT_EQ(store().values(), before);
    EXPECT_TRUE(engine.log().contains(c.logged)) << engine.log().lines().back();
}

// A readable skyno is two integers joined by an underscore: '10' has one part, '1_' has an empty
// second part and '1_0.5' has a fraction. With nothing stored, the log reports the same "not XML"
// as for broken text.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelRefusedTest,
    ::testing::Values(RefusedCase{"NotXml", "<levels skyno='1_0'><el", "not XML"},
                      RefusedCase{"NothingStored", nullptr, "not XML"},
                      RefusedCase{"NoLevels", "<level skyno='1_0'></level>", "no levels element"},
                      RefusedCase{"NoSkyno", "<levels></levels>", "no skyno"},
                      RefusedCase{"SkynoWithoutUnderscore", "<levels skyno='10'></levels>",
                                  "skyno '10' is not two integers"},
                      RefusedCase{"SkyNotAnInteger", "<levels skyno='x_0'></levels>", "skyno"},
                      RefusedCase{"DistanceMissing", "<levels skyno='1_'></levels>", "skyno"},
                      RefusedCase{"DistanceNotAnInteger", "<levels skyno='1_0.5'></levels>",
                                  "skyno"}),
    [](const ::testing::TestParamInfo<RefusedCase>& param) { return param.param.label; });

/// A level that opens but whose placing stops at a bad piece: the pieces before it stay, the
/// finish stays where it was and the level is not recorded as opened.
struct StoppedCase {
    const char* label;
    const char* badPiece;
    const char* logged;
};

class LevelStoppedTest : public LevelFixture, public ::testing::WithParamInterface<StoppedCase> {};

TEST_P(LevelStoppedTest, KeepsWhatCameBeforeAndRecordsNothing) {
    const StoppedCase& c = GetParam();
    // The bad piece stands between two good ones, so going on past it would place the circle too
    // and return 2 where 1 is expected.
    store().setText("123456", std::string("<levels skyno='1_3'><el name='Ramp' xx='1' yy='0' "
                                          "rotz='0' />") +
                                  c.badPiece +
                                  "<el name='circle' xx='2' yy='0' rotz='0' /></levels>");
    parser().openLevel("123456", true);
    ASSERT_TRUE(reachPlay());
    // Taken after the level has opened, so the comparison below covers only what placing the
    // pieces writes.
    const auto before = store().values();
    EXPECT_EQ(parser().spawnLevelPieces(), 1);
    EXPECT_EQ(placedNames(), "Ramp");
    // The header's distance of 3 would move the finish to z 400, so finding it at its start shows
    // that the move did not happen.
    EXPECT_EQ(engine.find("LevelComplete_End")->transform().position(), kFinishStart);
    EXPECT_EQ(store().values(), before);
    EXPECT_EQ(store().getText("ulevelss"), "");
    EXPECT_TRUE(engine.log().contains(c.logged));
    EXPECT_EQ(engine.log().contractErrors(), 0);
}

// A piece may leave out zz, as the good ones do, but a zz that is given must be a number. Names
// are case-sensitive, so "Circle" does not find "circle", and a comma is no decimal point.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelStoppedTest,
    ::testing::Values(
        StoppedCase{"NoName", "<el xx='1' yy='0' rotz='0' />", "a piece without a name"},
        StoppedCase{"NoXx", "<el name='Ramp' yy='0' rotz='0' />", "xx is missing"},
        StoppedCase{"NoRotz", "<el name='Ramp' xx='0' yy='0' />", "rotz is missing"},
        StoppedCase{"YyNotANumber", "<el name='Ramp' xx='0' yy='abc' rotz='0' />",
                    "yy 'abc' is not a number"},
        StoppedCase{"RotzWithAComma", "<el name='Ramp' xx='0' yy='0' rotz='1,5' />", "rotz '1,5'"},
        StoppedCase{"ZzNotANumber", "<el name='Ramp' xx='0' yy='0' rotz='0' zz='deep' />",
                    "zz 'deep'"},
        StoppedCase{"UnknownPiece", "<el name='Circle' xx='0' yy='0' rotz='0' />",
                    "no piece \"Circle\""}),
    [](const ::testing::TestParamInfo<StoppedCase>& param) { return param.param.label; });

// The fixture does register a "circle" that could be built, so it is the isPiece filter alone that
// refuses it, with the same log line as for an unknown name.
TEST_F(LevelFixture, PlacesOnlyWhatTheLevelMayHold) {
    parser().isPiece = [](std::string_view name) { return name != "circle"; };
    store().setText("123456",
                    "<levels skyno='1_0'><el name='circle' xx='0' yy='0' rotz='0' /></levels>");
    parser().openLevel("123456", true);
    ASSERT_TRUE(reachPlay());
    EXPECT_EQ(parser().spawnLevelPieces(), 0);
    EXPECT_TRUE(engine.log().contains("no piece \"circle\""));
}

TEST_F(LevelFixture, ServerLevelsWaitForTheServerClient) {
    parser().openLevel("123456", false);
    frames(5);
    EXPECT_EQ(engine.activeScene(), "LevelEditor");
    EXPECT_TRUE(engine.log().contains("level server"));
}

}  // namespace
}  // namespace lr
