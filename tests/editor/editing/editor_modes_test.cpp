/*
 * Checks the layout of the mode buttons and the switch between test and edit mode. The layout test
 * is pure arithmetic and needs no scene. The mode test follows one ramp: Test gives it a physics
 * body, a ride is imitated by moving and tilting it by hand, and Edit takes the body away, puts
 * the piece back on the ground and keeps its tilt.
 */
#include <gtest/gtest.h>

#include "editor/inventory.h"
#include "editor/main_view.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/interface_system.h"
#include "tests/editor/editing/editor_fixture.h"

namespace lr {

namespace {

TEST(EditorButtons, ModeButtonsUseWholeNumberDivisionsWhereTheyAreWholeNumbers) {
    struct Case {
        int w, h;
        float testTop, testHeight, editTop;
    };
    // The tops and heights expected for Test come from whole-number division: 1920 / 7 is 274 and
    // 1280 / 9 is 142, with the fraction dropped. The top of Edit keeps its fraction, as 11.5 is
    // not a whole number.
    const Case cases[] = {
        {1080, 1920, 1920 - 274, 120, 1920 - 1920 / 11.5f},
        {720, 1280, 1280 - 182, 80, 1280 - 1280 / 11.5f},
        {1280, 720, 720 - 102, 142, 720 - 720 / 11.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const GuiRect test = MainView::testButtonRect(c.w, c.h);
        EXPECT_FLOAT_EQ(test.y, c.testTop);
        EXPECT_FLOAT_EQ(test.height, c.testHeight);
        EXPECT_FLOAT_EQ(test.width, static_cast<float>(c.w) / 2.75f);
        const GuiRect edit = MainView::editButtonRect(c.w, c.h);
        EXPECT_FLOAT_EQ(edit.y, c.editTop);
        EXPECT_FLOAT_EQ(edit.x, static_cast<float>(c.w) - static_cast<float>(c.w) / 1.5f);
    }
}

class EditorModesTest : public EditorFixture {};

TEST_F(EditorModesTest, TestGivesThePiecesBodiesAndEditTakesThemAwayKeepingTheTilt) {
    openEditor();
    GameObject* ramp = place("Ramp");
    ASSERT_NE(ramp, nullptr);
    deselect();
    press("Test");
    EXPECT_TRUE(MainView::nowinTestMode);
    const Rigidbody* body = ramp->getComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->mass(), MainView::kTestMass);
    // Movement along Y and rotation about X stay free, so a piece can drop and tip along the track
    // but not slide or swing sideways.
    EXPECT_EQ(body->constraints(),
              kFreezePositionX | kFreezePositionZ | kFreezeRotationY | kFreezeRotationZ);
    const Transform& camera = engine->find("Camera")->transform();
    EXPECT_EQ(camera.position(), engine->find("camTestLevelStartPos")->transform().position());
    seconds(0.5);
    EXPECT_FLOAT_EQ(panelY("Jumpobjsgrp"), Inventory::kHiddenY);
    EXPECT_FALSE(engine->system<InterfaceSystem>()->findItem("Test"));

    // A ride knocked the piece over and up.
    ramp->transform().setPosition({3, 4, ramp->transform().position().z});
    ramp->transform().setEulerAngles({25, 0, 0});
    press("Edit");
    seconds(0.1);
    EXPECT_FALSE(MainView::nowinTestMode);
    EXPECT_EQ(ramp->getComponent<Rigidbody>(), nullptr);
    EXPECT_FLOAT_EQ(ramp->transform().position().y, 0);
    EXPECT_NEAR(ramp->transform().position().x, 3, 0.01);
    // The wide tolerance leaves room for the physics to move the tilted piece a little before the
    // body is taken away.
    EXPECT_NEAR(ramp->transform().eulerAngles().x, 25, 3);
    EXPECT_EQ(camera.position(), MainView::kEditPosition);
    // The camera is in its editing place at once, but the panels need time to slide in.
    seconds(1.0);
    EXPECT_FLOAT_EQ(panelY("Jumpobjsgrp"), 0);
    EXPECT_TRUE(engine->system<InterfaceSystem>()->findItem("Test"));
}

}  // namespace

}  // namespace lr
