/*
 * Covers what the editor scene contains and how the inventory makes pieces from it. One test
 * checks the starting layout, one makes a piece from each of the three panels and follows it
 * through selection and release, and one gives the inventory names and button numbers it must
 * refuse. Panel positions are read as world heights: 0 is in view and the hidden height is away.
 */
#include <gtest/gtest.h>

#include "editor/inventory.h"
#include "editor/rt_controller.h"
#include "platform/core/engine.h"
#include "platform/ui/interface_system.h"
#include "tests/editor/editing/editor_fixture.h"

namespace lr {

namespace {

class EditorInventoryTest : public EditorFixture {
protected:
    float cameraZ() { return engine->find("Camera")->transform().position().z; }
    bool shows(const std::string& caption) {
        return engine->system<InterfaceSystem>()->findItem(caption) != nullptr;
    }
};

// Goes through all the engine's objects by plain name, so it also finds hidden ones, which the
// engine's find does not return.
bool hasObject(const Engine& engine, const std::string& name) {
    for (const auto& o : engine.objects()) {
        if (o->name() == name) return true;
    }
    return false;
}

TEST_F(EditorInventoryTest, TheSceneHoldsWhatTheEditorNeedsAndSlidesTheJumpPanelIn) {
    openEditor();
    for (const char* name :
         {"Plane003", "Playerpos", "camTestLevelStartPos", "LevelComplete", "LevelComplete_End",
          "Endpoint0", "Endpoint9", "RTControllers", "RTControllers/TranslatingPlane",
          "RTControllers/RotatingPlane", "Jumpobjsgrp", "Swipeobjgrp", "Otherobjsgrp",
          "LevelEditorbuttons", "InventoryDisplay", "Camera"})
        EXPECT_TRUE(hasObject(*engine, name) || engine->find(name)) << name;
    EXPECT_FALSE(engine->find("LevelComplete")) << "hidden until a test ride finishes";
    // The finish waits at the fourth marker.
    EXPECT_EQ(engine->find("LevelComplete_End")->transform().position(),
              engine->find("Endpoint3")->transform().position());
    EXPECT_FLOAT_EQ(panelY("LevelEditorbuttons"), 0);
    EXPECT_FLOAT_EQ(panelY("Jumpobjsgrp"), 0);
    EXPECT_FLOAT_EQ(panelY("Swipeobjgrp"), Inventory::kHiddenY);
    EXPECT_FLOAT_EQ(panelY("Otherobjsgrp"), Inventory::kHiddenY);
    EXPECT_TRUE(shows("Test"));
}

TEST_F(EditorInventoryTest, APieceOfEachGroupIsMadeAheadOfTheCameraListedAndSelected) {
    openEditor();
    // Read once for all the cases, so it also requires that placing and deselecting leave the
    // camera where it was.
    const float z = cameraZ();
    struct Case {
        const char* tab;
        const char* resource;
        const char* name;
        const char* tag;
        float ahead;
    };
    // The resource and the name of the object made from it can differ: "BoxBiglThin" gives a piece
    // named "savePoint". The distance ahead also varies, with the ramp at the camera's Z plus 50
    // and the other two at plus 60.
    const Case cases[] = {
        {"Jump", "Ramp", "Ramp", "Ground", 50},
        {"Swipe", "SmallCone", "SmallCone", "SlideObstacle", 60},
        {"Other", "BoxBiglThin", "savePoint", "Obstacle", 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource);
        // The Jump panel is in view from the start, so its tab needs no press.
        if (std::string(c.tab) != "Jump") {
            press(c.tab);
            seconds(1.0);
            EXPECT_FLOAT_EQ(panelY("Jumpobjsgrp"), Inventory::kHiddenY);
        }
        GameObject* piece = place(c.resource);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->name(), c.name);
        EXPECT_EQ(piece->tag(), c.tag);
        EXPECT_EQ(piece->transform().position(), glm::vec3(0, 0, z + c.ahead));
        EXPECT_EQ(RTController::selectedObject.get(), piece);
        // A new piece has to enter this list too, besides the one that place reads it from.
        EXPECT_EQ(RTController::InventortList.back().get(), piece);
        EXPECT_EQ(engine->find("RTControllers")->transform().position(),
                  piece->transform().position());
        seconds(0.2);
        // While a piece is selected the panels are away and only the delete button shows.
        EXPECT_FLOAT_EQ(panelY("LevelEditorbuttons"), Inventory::kHiddenY);
        EXPECT_FALSE(shows("Test"));
        EXPECT_FALSE(shows("Edit"));
        // Letting go brings the panels back, which the next case needs to reach its tab.
        deselect();
        EXPECT_TRUE(shows("Test"));
        EXPECT_FLOAT_EQ(panelY("LevelEditorbuttons"), 0);
    }
}

TEST_F(EditorInventoryTest, NamesOutsideTheTableMakeNothing) {
    openEditor();
    Inventory& inventory = *Inventory::mee;
    // Names are matched exactly, including case: "Circle" makes nothing while "circle" below makes
    // a piece. "savePoint" is the name of a finished object and not a resource, so it is refused
    // as well.
    for (const char* name : {"Circle", "savePoint", "Players/Player1", ""})
        EXPECT_EQ(inventory.createPiece(name), nullptr) << name;
    EXPECT_EQ(livePieces(), 0);
    ASSERT_NE(inventory.createPiece("circle"), nullptr);
    // The number after the last button must leave the count at the one circle made above;
    // "button19" is accepted and gives the bomb.
    inventory.pressedButton = "button20";
    inventory.createFromButton();
    EXPECT_EQ(livePieces(), 1);
    inventory.pressedButton = "button19";
    inventory.createFromButton();
    EXPECT_EQ(PlacedPieces::allobjs.back()->name(), "bomb");
}

}  // namespace

}  // namespace lr
