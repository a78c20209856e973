/*
 * Plays one level through its whole life as a player would: two pieces are built by touch, ridden
 * to the finish, edited, saved, reopened from the level pages and saved again. Every stage takes a
 * snapshot of the placed pieces, and the next stage is compared with it index by index, so the
 * order of the shared piece list matters as much as the positions. The stages depend on each other
 * and can't be reordered: the reopening needs the save, and the last save needs the name the first
 * one gave.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "editor/level_history.h"
#include "editor/main_view.h"
#include "editor/plyer_m_stright.h"
#include "editor/rt_controller.h"
#include "levels/level_name_list.h"
#include "levels/level_parser.h"
#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"
#include "tests/editor/editing/editor_fixture.h"

namespace lr {

namespace {

// Holds copies of the values rather than a pointer to the piece, so a snapshot can still be
// compared after the ride has moved the pieces or the scene has been loaded anew.
struct Placed {
    std::string name;
    glm::vec3 position;
    float turn;
};

// Skips references that no longer point to an object and keeps the list's order, which is what
// lets two snapshots be matched by index.
std::vector<Placed> placedPieces() {
    std::vector<Placed> out;
    for (const auto& ref : PlacedPieces::allobjs) {
        if (ref)
            out.push_back(
                {ref->name(), ref->transform().position(), ref->transform().eulerAngles().z});
    }
    return out;
}

class EditorEndToEndTest : public EditorFixture {};

TEST_F(EditorEndToEndTest, ALevelBuiltByFingerIsRiddenToTheFinishSavedAndOpenedAgainForEditing) {
    openEditor();
    // A block set off to the left, out of the rider's way, and turned with the ring.
    GameObject* block = place("BoxSmallThick");
    ASSERT_NE(block, nullptr);
    dragBy(*block, {-450, 0});
    const glm::vec3 at = block->transform().position();
    ASSERT_LT(at.x, -10) << "dragged clear of the lanes";
    const glm::vec2 centre = pixelOf(at);
    // The ring is touched 5.5 units from the block's centre along Z; the assertion after the press
    // confirms that this point starts a turn and not a move.
    const glm::vec2 ring = pixelOf(at + glm::vec3(0, 0, -5.5f));
    down(ring);
    ASSERT_TRUE(RTController::mee->rotating);
    const float r = glm::length(ring - centre);
    const float start = std::atan2(ring.y - centre.y, ring.x - centre.x);
    // Six steps of 0.12 radians follow the ring to 0.72, about 41 degrees, well over the 10
    // degrees expected below. The finger lifts at that same angle.
    for (int i = 1; i <= 6; ++i) {
        const float a = start + static_cast<float>(i) * 0.12f;
        moveTo(centre + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    up(centre + r * glm::vec2(std::cos(start + 0.72f), std::sin(start + 0.72f)));
    deselect();
    // A ramp in the rider's lane, pushed further down the track by a drag.
    GameObject* ramp = place("Ramp");
    ASSERT_NE(ramp, nullptr);
    const float placedAt = ramp->transform().position().z;
    dragBy(*ramp, {0, 300});
    EXPECT_GT(ramp->transform().position().z, placedAt + 5);
    deselect();
    const std::vector<Placed> built = placedPieces();
    ASSERT_EQ(built.size(), 2u);
    EXPECT_GT(built[0].turn, 10) << "the ring turned the block";

    // The test ride reaches the finish.
    press("Test");
    // The ride takes about half a minute: 3 s to start, then the course at 30 to 35 a second.
    const PlyerMStright* rider = nullptr;
    // Allows up to 60 simulated seconds and reads the rider anew each second, since a crash puts
    // another rider in the place of the first.
    for (int s = 0; s < 60; ++s) {
        seconds(1.0);
        rider = PlyerMStright::playerStraight;
        if (rider && rider->finished) break;
    }
    ASSERT_NE(rider, nullptr);
    EXPECT_TRUE(rider->finished) << "the rider is at z " << rider->bodyPosition().z;
    EXPECT_TRUE(engine->find("LevelComplete")) << "the level complete shows";
    EXPECT_TRUE(LevelHistory::mee->canPublish());
    press("Edit");
    seconds(1.0);
    const std::vector<Placed> edited = placedPieces();
    ASSERT_EQ(edited.size(), built.size());
    // The turn is left out here: only the place on the track has to survive the ride, with the
    // height back at exactly 0.
    for (std::size_t i = 0; i < edited.size(); ++i) {
        EXPECT_NEAR(edited[i].position.x, built[i].position.x, 1e-3) << edited[i].name;
        EXPECT_NEAR(edited[i].position.z, built[i].position.z, 1e-3) << edited[i].name;
        EXPECT_FLOAT_EQ(edited[i].position.y, 0) << "back on the ground after the ride";
    }

    // Saved, left, and opened again from the level pages' EDIT.
    press("Save");
    const std::string name = LevelParser::mee->FileName;
    ASSERT_EQ(name.size(), 6u);
    // Taken before leaving the editor, because the reopened level is measured against what was
    // saved and not against the pieces as first built.
    const std::vector<Placed> saved = placedPieces();
    press("Back");
    ASSERT_TRUE(waitForScene("LevelMenu"));
    seconds(1.0);
    press("MY LEVELS");
    seconds(0.5);
    press("EDIT");
    ASSERT_TRUE(waitForScene("LevelEditor"));
    seconds(2.0);
    const std::vector<Placed> reopened = placedPieces();
    ASSERT_EQ(reopened.size(), saved.size());
    for (std::size_t i = 0; i < reopened.size(); ++i) {
        SCOPED_TRACE(reopened[i].name);
        EXPECT_EQ(reopened[i].name, saved[i].name);
        EXPECT_NEAR(reopened[i].position.x, saved[i].position.x, 1e-3);
        EXPECT_NEAR(reopened[i].position.y, saved[i].position.y, 1e-3);
        EXPECT_NEAR(reopened[i].position.z, saved[i].position.z, 1e-3);
        // Angles get ten times the tolerance of positions after passing through the saved text.
        EXPECT_NEAR(reopened[i].turn, saved[i].turn, 1e-2);
    }
    EXPECT_FALSE(LevelHistory::mee->canUndo()) << "another level opened: a fresh history";

    // The next save goes under the same name, with what changed.
    dragBy(*PlacedPieces::allobjs.front(), {0, 60});
    deselect();
    press("Save");
    EXPECT_EQ(LevelParser::mee->FileName, name);
    // The stored entry has to equal the single name, so a second name added by this save would
    // fail here.
    EXPECT_EQ(store().getText(LevelParser::kCreatedKey), name) << "still one level";
    EXPECT_EQ(store().getText(name), LevelHistory::levelText());
}

}  // namespace

}  // namespace lr
