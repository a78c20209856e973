/*
 * Opens stored level texts that have a good header and checks what comes of them, from the header
 * values to the placed pieces, the finish and the store. Each row goes the whole way: the text is
 * stored, the level is opened, frames run until the play scene is there, and the pieces are
 * placed. The finish is moved and the level recorded only after every piece has been placed, so a
 * row that stops early expects neither.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editor/main_view.h"
#include "game/level_header.h"
#include "tests/levels/level_fixture.h"

namespace lr {
namespace {

struct Placed {
    const char* name;
    glm::vec3 at;
    float rotz;
};

/// A stored level text and what opening and placing it gives. `complete` levels have their
/// finish moved and are recorded as opened; a placing that stops does neither.
struct OpenCase {
    const char* label;
    const char* text;
    // The first two parts of skyno. Further parts are ignored, so '3_2_9' gives sky 3 and distance
    // 2.
    int sky, distance;
    // The pieces expected in the order of the text, which is also their order in the list of
    // placed objects.
    std::vector<Placed> placed;
    bool complete;
};

class LevelOpenTest : public LevelFixture, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(LevelOpenTest, OpensPlacesMovesTheFinishAndRecords) {
    const OpenCase& c = GetParam();
    store().setText("123456", c.text);
    parser().openLevel("123456", true);
    ASSERT_TRUE(reachPlay());
    EXPECT_EQ(LevelHeader::skyboxnumber, c.sky);
    EXPECT_EQ(LevelHeader::lvldistance, c.distance);
    EXPECT_EQ(parser().spawnLevelPieces(), static_cast<int>(c.placed.size()));
    // Stops the test on a different count, because the loop below uses the same index in both
    // lists.
    ASSERT_EQ(MainView::allobjs.size(), c.placed.size()) << placedNames();
    for (std::size_t i = 0; i < c.placed.size(); ++i) {
        const GameObject& piece = *MainView::allobjs[i];
        EXPECT_EQ(piece.name(), c.placed[i].name);
        const glm::vec3 at = piece.transform().position();
        // EXPECT_FLOAT_EQ allows a few units in the last place, so its tolerance grows and shrinks
        // with the value. That keeps the check strict for both 12345680 and 0.00001.
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_FLOAT_EQ(at[axis], c.placed[i].at[axis]) << piece.name() << " axis " << axis;
        EXPECT_NEAR(piece.transform().eulerAngles().z, c.placed[i].rotz, 1e-3);
    }
    const glm::vec3 finish = engine.find("LevelComplete_End")->transform().position();
    // The distance picks the end marker: 2 puts the finish at endpoint(2), which is z 300.
    EXPECT_EQ(finish, c.complete ? endpoint(c.distance) : kFinishStart);
    // The list was empty before, so after one opened level it is that name alone, with no
    // underscore.
    EXPECT_EQ(store().getText("ulevelss"), c.complete ? "123456" : "");
    EXPECT_EQ(store().hasKey("123456skyboxnumber"), c.complete);
    if (c.complete) {
        EXPECT_EQ(store().getInt("123456skyboxnumber"), c.sky);
    }
    EXPECT_EQ(engine.log().contractErrors(), 0);
}

// In "UnknownPieceBetweenTwo" the Ramp is placed, "Nope" stops the placing and the circle is never
// reached, so one piece stands and the finish ignores the distance of 4. The other rows show that
// a sky may be negative, that exponents are read and that pieces are found inside other elements.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelOpenTest,
    ::testing::Values(
        OpenCase{"ThreePieceLine",
                 "<levels skyno='1_0'><el name='Ramp' xx='1.5' yy='0' rotz='0' /><el "
                 "name='Curve90' xx='-2' yy='0' rotz='0' /><el name='circle' xx='0' yy='0' "
                 "rotz='0' /></levels>",
                 1,
                 0,
                 {{"Ramp", {1.5f, 0, 0}, 0}, {"Curve90", {-2, 0, 0}, 0}, {"circle", {0, 0, 0}, 0}},
                 true},
        OpenCase{"SevenDigits",
                 "<levels skyno='1_0'><el name='Ramp' xx='1.234568' yy='0' rotz='0' /></levels>",
                 1,
                 0,
                 {{"Ramp", {1.234568f, 0, 0}, 0}},
                 true},
        OpenCase{"SkynoOfThreeParts", "<levels skyno='3_2_9'></levels>", 3, 2, {}, true},
        OpenCase{"UnknownPieceBetweenTwo",
                 "<levels skyno='1_4'><el name='Ramp' xx='1' yy='0' rotz='0' /><el name='Nope' "
                 "xx='2' yy='0' rotz='0' /><el name='circle' xx='3' yy='0' rotz='0' /></levels>",
                 1,
                 4,
                 {{"Ramp", {1, 0, 0}, 0}},
                 false},
        OpenCase{"ZAndExponents",
                 "<levels skyno='-2_9'><el name='circle' xx='1.234568E+07' yy='-3.75' rotz='90' "
                 "zz='40' /><el name='Ramp' xx='1E-05' yy='2' rotz='359.5' /></levels>",
                 -2,
                 9,
                 {{"circle", {1.234568e7f, -3.75f, 40}, 90}, {"Ramp", {1e-5f, 2, 0}, 359.5f}},
                 true},
        OpenCase{"PiecesAtAnyDepth",
                 "<levels skyno='1_1'><g><el name='Ramp' xx='1' yy='0' rotz='0' /></g></levels>",
                 1,
                 1,
                 {{"Ramp", {1, 0, 0}, 0}},
                 true}),
    [](const ::testing::TestParamInfo<OpenCase>& param) { return param.param.label; });

}  // namespace
}  // namespace lr
