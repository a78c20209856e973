/*
 * Drives the level editor by button presses, saves the level it built, leaves for the menu and
 * opens the level again by its name. Snapshots of the pieces, taken before leaving and after
 * reopening, are compared one by one. A second save must keep the name, and a final opening in the
 * ride scene checks the finish marker.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <vector>

#include "editor/main_view.h"
#include "editor/rt_controller.h"
#include "levels/level_name_list.h"
#include "levels/level_parser.h"
#include "levels/prev_created.h"
#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"
#include "tests/editor/editing/editor_fixture.h"

namespace lr {

namespace {

struct Placed {
    std::string name;
    glm::vec3 position;
};

// Names and positions are copied out, so a snapshot stays usable after the scene it came from is
// gone. References that no longer resolve are skipped.
std::vector<Placed> placedPieces() {
    std::vector<Placed> out;
    for (const auto& ref : PlacedPieces::allobjs) {
        if (ref) out.push_back({ref->name(), ref->transform().position()});
    }
    return out;
}

class EditorRoundTripTest : public EditorFixture {};

TEST_F(EditorRoundTripTest, ALevelBuiltByTapsReopensWithTheSamePiecesAndSavesUnderItsName) {
    openEditor();
    GameObject* ramp = place("Ramp");
    ASSERT_NE(ramp, nullptr);
    // The sideways 6 and the half in 142.5 matter: a save that lost x or rounded z to whole units
    // would miss the 1e-3 tolerance below.
    ramp->transform().setPosition({6, 0, 142.5f});
    deselect();
    press("Swipe");
    seconds(1.0);
    ASSERT_NE(place("SmallCone"), nullptr);
    deselect();
    const glm::vec3 finish = engine->find("LevelComplete_End")->transform().position();
    press("Save");
    const std::string name = LevelParser::mee->FileName;
    ASSERT_EQ(name.size(), 6u);
    EXPECT_EQ(store().getText(LevelParser::kCreatedKey), name);
    const std::vector<Placed> before = placedPieces();

    press("Back");
    ASSERT_TRUE(waitForScene("LevelMenu"));
    EXPECT_EQ(livePieces(), 0);

    LevelParser::mee->sceneAfterOpen = "LevelEditor";
    LevelParser::mee->openLevel(name, true);
    ASSERT_TRUE(waitForScene("LevelEditor"));
    seconds(2.0);
    const std::vector<Placed> after = placedPieces();
    ASSERT_EQ(after.size(), before.size());
    // Compared index by index, so the order of the pieces has to survive the round trip too.
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].name, before[i].name);
        EXPECT_NEAR(after[i].position.x, before[i].position.x, 1e-3);
        EXPECT_NEAR(after[i].position.z, before[i].position.z, 1e-3);
        EXPECT_NEAR(after[i].position.y, 0, 1e-3);
    }
    int selectable = 0;
    for (const auto& ref : RTController::InventortList) selectable += ref ? 1 : 0;
    EXPECT_EQ(selectable, static_cast<int>(after.size())) << "selectable again";

    press("Save");
    // The key must still hold exactly one name; a second entry from saving again would make the
    // texts differ.
    EXPECT_EQ(LevelParser::mee->FileName, name);
    EXPECT_EQ(store().getText(LevelParser::kCreatedKey), name);

    // The finish stands where the editor showed it when the level is ridden: a new level
    // used to finish at one marker in the editor and at another once saved.
    EXPECT_EQ(engine->find("LevelComplete_End")->transform().position(), finish);
    LevelParser::mee->sceneAfterOpen = "LevelPlay";
    LevelParser::mee->openLevel(name, true);
    ASSERT_TRUE(waitForScene("LevelPlay"));
    seconds(0.5);
    EXPECT_EQ(engine->find("LevelComplete_End")->transform().position(), finish);
}

}  // namespace

}  // namespace lr
