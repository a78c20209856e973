/*
 * Saves placed pieces through the level parser and checks the exact text and the keys stored
 * beside it. saveLevel() turns the pieces into one line of XML under a code name, and openLevel()
 * with spawnLevelPieces() brings them back. Static state in prevCreated decides between
 * overwriting the last level and taking a new name, so it carries over from one save to the next.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor/main_view.h"
#include "editor/rt_controller.h"
#include "levels/prev_created.h"
#include "runner/level_complete.h"
#include "tests/levels/level_fixture.h"

namespace lr {
namespace {

using LevelSaveTest = LevelFixture;

TEST_F(LevelSaveTest, TheFirstSaveStoresTheLineAndTheLevelsKeys) {
    levelComplete::NameString = "rider";
    place("Ramp", {1.5f, 0, 0});
    place("Curve90", {-2, 0, 0});
    place("circle", {0, 0, 0});
    parser().saveLevel(true);
    // The name is static and outlives this test, so it is emptied as soon as the save has used it.
    levelComplete::NameString.clear();
    const std::string name = parser().FileName;
    ASSERT_EQ(name.size(), 6u);
    const char* line =
        "<levels skyno='1_0'><el name='Ramp' xx='1.5' yy='0' rotz='0' /><el name='Curve90' "
        "xx='-2' yy='0' rotz='0' /><el name='circle' xx='0' yy='0' rotz='0' /></levels>";
    // The pieces stand in the order they were placed, and none has a zz because all three lie at z
    // 0.
    EXPECT_EQ(store().getText(name), line);
    EXPECT_EQ(store().getText("createulevels"), name);
    EXPECT_EQ(store().getInt(name + "skyboxnumber", -1), 1);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(store().getInt(name + "lvldistance", -1), 0);
    EXPECT_EQ(store().getText(name + "ispublished"), "false");
    EXPECT_EQ(store().getText(name + "uname"), "rider");
    EXPECT_TRUE(prevCreated::lvledit);
    EXPECT_EQ(prevCreated::overwriteLevelName, name);
    EXPECT_TRUE(engine.log().contains(std::string("Saving XML=") + line));
}

TEST_F(LevelSaveTest, SavingTwiceOverwritesAndANewLevelJoinsTheListAfterAnUnderscore) {
    GameObject& ramp = place("Ramp", {1, 0, 0});
    parser().saveLevel(true);
    const std::string first = parser().FileName;
    ramp.transform().setPosition({2, 0, 0});
    // The first save left lvledit set and remembered its name, so this one writes over the same
    // entry and the list gains no second name.
    parser().saveLevel(true);
    EXPECT_EQ(parser().FileName, first);
    EXPECT_EQ(store().getText("createulevels"), first);
    EXPECT_NE(store().getText(first).find("xx='2'"), std::string::npos);

    prevCreated::lvledit = false;  // the player starts a new level
    parser().saveLevel(true);
    ASSERT_NE(parser().FileName, first);
    EXPECT_EQ(store().getText("createulevels"), first + "_" + parser().FileName);
}

TEST_F(LevelSaveTest, SevenDigitsAndZComeBackAndGoneEntriesAreSkipped) {
    // The x has more digits than are written, so it becomes 1.234568. The z of 40 is not zero, so
    // a zz is written.
    place("Ramp", {1.23456789f, 0, 40}, 30);
    GameObject& gone = place("circle", {5, 0, 0});
    engine.destroy(gone);
    // Lets the engine carry out the destruction, so that the save meets an entry whose object is
    // gone.
    frames();
    place("Curve90", {-2, 0, 0});
    parser().saveLevel(true);
    const std::string name = parser().FileName;
    EXPECT_EQ(store().getText(name),
              "<levels skyno='1_0'><el name='Ramp' xx='1.234568' yy='0' rotz='30' zz='40' />"
              "<el name='Curve90' xx='-2' yy='0' rotz='0' /></levels>");

    // One entry is already listed before the level opens; with the two spawned pieces that makes
    // the 3 expected below.
    RTController::InventortList.emplace_back(engine.find("Ramp"));
    parser().openLevel(name, true);
    ASSERT_TRUE(reachPlay());
    ASSERT_EQ(parser().spawnLevelPieces(), 2);
    const glm::vec3 at = MainView::allobjs[0]->transform().position();
    EXPECT_FLOAT_EQ(at.x, 1.234568f);
    EXPECT_FLOAT_EQ(at.z, 40);
    // Opened for editing: the placed pieces become selectable; the old entry stays listed.
    EXPECT_EQ(RTController::InventortList.size(), 3u);
    EXPECT_EQ(store().getText("ulevelss"), name);
}

TEST_F(LevelSaveTest, OpeningClearsThePlacedPiecesFrontFirst) {
    place("Ramp", {0, 0, 0});
    place("circle", {0, 0, 0});
    store().setText("111111", "<levels skyno='1_0'></levels>");
    parser().openLevel("111111", true);
    // The list is empty as soon as openLevel() returns; the objects themselves are looked up only
    // after frames have passed.
    EXPECT_TRUE(MainView::allobjs.empty());
    EXPECT_EQ(LevelParser::currentLevelName, "111111");
    frames();
    EXPECT_EQ(engine.find("Ramp"), nullptr);
    EXPECT_EQ(engine.find("circle"), nullptr);
}

TEST_F(LevelSaveTest, SavesOnlyInTheEditorAndAnUploadFallsBackToThePhone) {
    place("Ramp", {0, 0, 0});
    parser().saveLevel(false);
    // The upload's bytes are the XML text unchanged, and the same text is in the store without
    // waiting for an answer from a server.
    EXPECT_EQ(std::string(parser().levelBytes.begin(), parser().levelBytes.end()),
              parser().levelXml);
    EXPECT_EQ(store().getText(parser().FileName), parser().levelXml);

    goTo("Menu");
    // Comparing the whole store catches a change to any key, not just to those of one level.
    const auto before = store().values();
    parser().saveLevel(true);
    EXPECT_EQ(store().values(), before);
    EXPECT_TRUE(engine.log().contains("you are not into LevelEditor saveToServer Not Works.."));
}

TEST_F(LevelSaveTest, LevelCodesAreSixDigitsOfOneToEight) {
    std::set<char> seen;
    // 500 codes make 3000 digits, so each of the eight values is practically certain to turn up at
    // least once.
    for (int i = 0; i < 500; ++i) {
        const std::string code = parser().makeLevelCode();
        ASSERT_EQ(code.size(), 6u);
        for (char digit : code) {
            ASSERT_GE(digit, '1') << code;
            ASSERT_LE(digit, '8') << code;
            seen.insert(digit);
        }
    }
    EXPECT_EQ(seen.size(), 8u);
}

TEST_F(LevelSaveTest, TheStoreSurvivesLoadsAndMakesItsListsOnce) {
    EXPECT_TRUE(store().hasKey("ulevelss"));
    EXPECT_TRUE(store().hasKey("createulevels"));
    LevelParser* before = &parser();
    goTo("Menu");
    goTo("LevelEditor");
    // The same address after two scene changes: the parser was kept, not made again for the second
    // visit to the editor.
    EXPECT_EQ(&parser(), before);
}

}  // namespace
}  // namespace lr
