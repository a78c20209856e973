/*
 * Checks the editor's history and what hangs on it: undo and redo, copying and deleting, the grid,
 * the piece limit and the permission to publish. The level text serves as the measure throughout,
 * since two states count as the same level when their texts are equal. Most edits go through
 * touches, buttons and keys, while the tests that need many pieces call the inventory directly.
 * Tests read the outcome from the shared piece list, the history and the editor's news line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/editor_button_bar.h"
#include "editor/editor_tools.h"
#include "editor/grid_snap.h"
#include "editor/inventory.h"
#include "editor/level_history.h"
#include "editor/main_view.h"
#include "editor/plyer_m_stright.h"
#include "editor/rt_controller.h"
#include "levels/level_parser.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/ui/interface_system.h"
#include "tests/editor/editing/editor_fixture.h"

namespace lr {

namespace {

class EditorHistoryTest : public EditorFixture {
protected:
    // Counts live pieces only, so with a list of one empty reference followed by A and B, index 0
    // gives A. Returns null when there are fewer live pieces than asked for.
    GameObject* piece(int i) {
        int n = 0;
        for (const auto& ref : PlacedPieces::allobjs) {
            if (ref && n++ == i) return ref.get();
        }
        return nullptr;
    }
    std::string text() { return LevelHistory::levelText(); }
    bool shows(const std::string& caption) {
        return engine->system<InterfaceSystem>()->findItem(caption) != nullptr;
    }
    void settle() { seconds(0.5); }
};

TEST_F(EditorHistoryTest, UndoReturnsTheExactEarlierLevelTextAndRedoTheLater) {
    using Action = std::function<void()>;
    // Placing ends with a deselect so that the next action finds the panels back and nothing
    // selected.
    const Action placeRamp = [this] {
        place("Ramp");
        deselect();
    };
    const Action placeCone = [this] {
        press("Swipe");
        seconds(1.0);
        place("SmallCone");
        deselect();
    };
    // The first piece is looked up when the action runs, not when it is defined. In the case that
    // places two and deletes one, the drag therefore takes hold of the cone, as the ramp is gone
    // by then.
    const Action dragFirst = [this] { dragBy(*piece(0), {120, 60}); };
    const Action turnFirst = [this] {
        GameObject& p = *piece(0);
        select(p);
        const glm::vec2 centre = pixelOf(p.transform().position());
        const glm::vec2 ring = pixelOf(p.transform().position() + glm::vec3(0, 0, -9));
        down(ring);
        const float r = glm::length(ring - centre);
        for (int i = 1; i <= 4; ++i) {
            // The angles are absolute, from 0.35 to 1.4 radians, and not measured from where the
            // ring was touched. The test needs the turn to change the level text, not to reach a
            // given angle.
            const float a = static_cast<float>(i) * 0.35f;
            moveTo(centre + r * glm::vec2(std::cos(a), std::sin(a)));
        }
        up(centre + r * glm::vec2(std::cos(1.4f), std::sin(1.4f)));
    };
    const Action copyFirst = [this] {
        select(*piece(0));
        // Ctrl+D works on the selected piece, hence the select before it.
        pressKey(Key::D, true);
        deselect();
    };
    const Action deleteFirst = [this] {
        select(*piece(0));
        pressKey(Key::Delete);
    };
    struct Case {
        const char* name;
        std::vector<Action> actions;
    };
    const Case cases[] = {
        {"place, place", {placeRamp, placeCone}},
        {"place, drag, turn", {placeRamp, dragFirst, turnFirst}},
        {"place, copy, delete", {placeRamp, copyFirst, deleteFirst}},
        {"place two, delete, drag", {placeRamp, placeCone, deleteFirst, dragFirst}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openEditor();
        // Entry 0 is the empty level and entry k the level after k actions, which is the indexing
        // both loops below rely on.
        std::vector<std::string> texts{text()};
        for (const Action& act : c.actions) {
            act();
            settle();
            texts.push_back(text());
            // If two neighbouring texts were equal, an undo that did nothing would pass unnoticed.
            EXPECT_NE(texts.back(), texts[texts.size() - 2]) << "each action changes the level";
        }
        // One undo must take back one whole action. Three actions give four texts, so the undos
        // are expected to show entries 2, 1 and 0; a drag recorded as several steps, one for each
        // frame, would fail here.
        for (std::size_t k = texts.size() - 1; k > 0; --k) {
            pressKey(Key::Z, true);
            EXPECT_EQ(text(), texts[k - 1]) << "undo to step " << k - 1;
        }
        EXPECT_FALSE(LevelHistory::mee->canUndo());
        for (std::size_t k = 1; k < texts.size(); ++k) {
            ASSERT_TRUE(pressButton("Redo"));
            EXPECT_EQ(text(), texts[k]) << "redo to step " << k;
        }
        // A new action after an undo drops what could have been redone.
        ASSERT_TRUE(pressButton("Undo"));
        EXPECT_EQ(text(), texts[texts.size() - 2]);
        seconds(1.0);  // the panels slide back in
        placeRamp();
        EXPECT_FALSE(LevelHistory::mee->canRedo());
        // Leaves the editor so that the next case enters it from another scene.
        load("Menu");
    }
}

TEST_F(EditorHistoryTest, AHundredStepsCanBeUndone) {
    openEditor();
    Inventory& inventory = *Inventory::mee;
    const std::string empty = text();
    // Made through the inventory directly, with no panels or waiting. That gives 101 steps, one
    // more than the history keeps.
    for (int i = 0; i < 101; ++i) inventory.createPiece(i % 2 ? "Ramp" : "SmallCone");
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(LevelHistory::mee->undo()) << i;
    // The step that made the first piece has been dropped, so 100 undos remove the other 100
    // pieces and leave that one, and the empty level can't be reached any more.
    EXPECT_EQ(livePieces(), 1);
    EXPECT_FALSE(LevelHistory::mee->undo()) << "the oldest steps are dropped past 100";
    EXPECT_NE(text(), empty);
}

TEST_F(EditorHistoryTest, CopyDeleteAndTheGridWorkFromButtonsAndKeys) {
    openEditor();
    GameObject* ramp = place("Ramp");
    ASSERT_NE(ramp, nullptr);
    // Gives the ramp a turn so that the copy can be seen to take over the angle as well as the
    // name.
    ramp->transform().setEulerAngles({0, 0, 30});
    ASSERT_TRUE(pressButton("Copy"));
    ASSERT_EQ(livePieces(), 2);
    // The copy stands after its source in the list, and one duplicate step further along Z.
    GameObject* copy = piece(1);
    EXPECT_EQ(copy->name(), "Ramp");
    EXPECT_EQ(copy->transform().position(),
              ramp->transform().position() + glm::vec3(0, 0, Inventory::kDuplicateStep));
    EXPECT_NEAR(copy->transform().eulerAngles().z, 30, 1e-3);
    EXPECT_EQ(RTController::selectedObject.get(), copy) << "the copy is the one selected";
    pressKey(Key::Delete);
    settle();
    EXPECT_EQ(livePieces(), 1);
    pressKey(Key::D, true);  // nothing selected: nothing copied, and it says so
    EXPECT_EQ(livePieces(), 1);
    EXPECT_EQ(EditorTools::mee->news(), "Select a piece to copy it");

    // The grid: off at first, G or the button switches it.
    EXPECT_TRUE(shows("Grid off"));
    pressKey(Key::G);
    EXPECT_TRUE(GridSnap::on);
    dragBy(*ramp, {77, 53});
    const glm::vec3 p = ramp->transform().position();
    // A multiple of the grid step leaves a remainder of 0. A position slightly below a multiple
    // would leave almost a whole step and fail, so the drag has to end right on the grid.
    EXPECT_FLOAT_EQ(std::fmod(p.x, GridSnap::kStep), 0);
    EXPECT_FLOAT_EQ(std::fmod(p.z, GridSnap::kStep), 0);
    // The caption tells the present state, so pressing "Grid on" switches the grid off.
    ASSERT_TRUE(pressButton("Grid on"));
    EXPECT_FALSE(GridSnap::on);
}

TEST_F(EditorHistoryTest, TheLevelHoldsAtMost200PiecesAndSaysSo) {
    openEditor();
    // Fills the level to one below the limit directly, so that the last permitted piece and the
    // first refused one both come from the panel's button.
    for (int i = 0; i < Inventory::kMaxPieces - 1; ++i)
        ASSERT_NE(Inventory::mee->createPiece("SmallCone"), nullptr);
    deselect();
    ASSERT_NE(place("Ramp"), nullptr);
    deselect();
    EXPECT_TRUE(shows("200 / 200 pieces"));
    // Uses press and not place, because place expects the number of pieces to grow.
    press("Ramp");
    EXPECT_EQ(livePieces(), Inventory::kMaxPieces);
    EXPECT_EQ(EditorTools::mee->news(), Inventory::kFullText);
    seconds(EditorTools::kNewsSeconds + 0.5);
    EXPECT_EQ(EditorTools::mee->news(), "") << "the message goes after a while";
}

TEST_F(EditorHistoryTest, PublishOpensOnlyAfterTheLevelAsItStandsWasRiddenToTheFinish) {
    openEditor();
    const std::string closed = EditorButtonBar::kPublishClosed;
    EXPECT_FALSE(LevelHistory::mee->canPublish());
    // The closed button can still be pressed; it answers with the reason in the news line.
    ASSERT_TRUE(pressButton(closed));
    EXPECT_EQ(EditorTools::mee->news(), LevelHistory::mee->publishBlockReason());
    GameObject* ramp = place("Ramp");
    deselect();
    EXPECT_EQ(LevelHistory::mee->publishBlockReason(),
              "Ride it to the finish with Test before publishing");

    press("Test");
    // The finish is brought to just ahead of the rolling rider, rather than the whole course
    // ridden (the end-to-end test rides it).
    seconds(3.5);
    const PlyerMStright* rider = PlyerMStright::playerStraight;
    ASSERT_NE(rider, nullptr);
    Transform& finish = engine->find("LevelComplete_End")->transform();
    const glm::vec3 finishAt = finish.position();
    // At 30 units a second or more, 12 units take less than half a second, so the 2 seconds that
    // follow are ample.
    finish.setPosition(glm::vec3(0, 0, rider->bodyPosition().z + 12));
    seconds(2.0);
    // Put back before returning to edit mode, so the scene is left with its own finish.
    finish.setPosition(finishAt);
    EXPECT_TRUE(engine->find("LevelComplete")) << "the level complete shows";
    EXPECT_TRUE(LevelHistory::mee->canPublish());
    press("Edit");
    seconds(1.0);
    EXPECT_TRUE(LevelHistory::mee->canPublish()) << "back in edit mode the level is the same";
    EXPECT_TRUE(shows("Publish"));

    // The same ramp object is still in use after the ride, so the pointer taken at the start
    // holds.
    dragBy(*ramp, {0, 80});
    EXPECT_FALSE(LevelHistory::mee->canPublish());
    EXPECT_EQ(LevelHistory::mee->publishBlockReason(),
              "Changed since the last ride: ride it to the finish again");
    deselect();
    // The permission follows the level as it stands and not the number of edits: the drag
    // withdraws it, and undoing the drag gives it back without another ride.
    pressKey(Key::Z, true);
    EXPECT_TRUE(LevelHistory::mee->canPublish()) << "undone, it is the level that was ridden";
    // Saving on the phone is open whatever the ride.
    dragBy(*ramp, {0, 80});
    deselect();
    press("Save");
    EXPECT_FALSE(store().getText(LevelParser::mee->FileName).empty());
}

}  // namespace

}  // namespace lr
