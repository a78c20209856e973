/*
 * Tests the editor's smaller parts one at a time inside the loaded editor scene: the icon strip,
 * two ways of holding a body with the finger, the wheel model that follows its suspension, and the
 * replacement of a crashed rider. The dragging tests add the component to a floating crate, run a
 * frame and then touch the crate at its projected pixel. Several parts report through static
 * members, so a value read there belongs to the latest object that wrote it.
 */
#include <gtest/gtest.h>

#include "editor/camnew10.h"
#include "editor/drag2.h"
#include "editor/main_view.h"
#include "editor/plyer_m_stright.h"
#include "editor/test_inventory.h"
#include "editor/wheel_collider.h"
#include "editor/wheelalignment.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "tests/editor/editing/editor_fixture.h"

namespace lr {

namespace {

class EditorPointerPartsTest : public EditorFixture {
protected:
    /// A floating crate in full view, 30 ahead of the editing camera.
    GameObject& crate() {
        GameObject& o = engine->createObject("Crate");
        o.transform().setPosition({0, 8, 40});
        o.transform().setLocalScale(glm::vec3(4.0f));
        o.addComponent<BoxCollider>();
        // Without gravity the crate hangs still, so a change in its position comes from the finger
        // alone.
        o.addComponent<Rigidbody>().setUseGravity(false);
        return o;
    }
};

TEST_F(EditorPointerPartsTest, TheIconStripFollowsTheFingerCoastsAndStaysWithinItsBounds) {
    openEditor();
    GameObject* strip = engine->find("InventoryDisplay");
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->transform().childCount(), 20u);
    EXPECT_EQ(strip->transform().child(19)->gameObject().name(), "Item_19");
    // The first icon starts at zero scale, so it is there but can't be seen.
    EXPECT_EQ(strip->transform().child(0)->localScale(), glm::vec3(0.0f));

    const glm::vec2 from{800, 700};
    down(from);
    moveTo(from - glm::vec2(100, 0));  // 100 pixels left: 0.2 units
    EXPECT_NEAR(strip->transform().position().x, -0.2f, 1e-5);
    up(from - glm::vec2(100, 0));
    const float coasting = strip->transform().position().x;
    step();
    // The fling goes on at 0.89 of its speed: 0.2 * 0.89 after the release frame's 0.178.
    EXPECT_NEAR(strip->transform().position().x - coasting, -0.2f * 0.89f * 0.89f, 1e-5);
    down(from);
    // At 500 pixels to a unit this asks for 6 units of travel, more than the strip allows, so it
    // has to stop at its bound.
    glide(from, from - glm::vec2(3000, 0), 6);
    up(from - glm::vec2(3000, 0));
    EXPECT_FLOAT_EQ(strip->transform().position().x, TestInventory::kLeftBound);
    down(from);
    glide(from, from + glm::vec2(3000, 0), 6);
    up(from + glm::vec2(3000, 0));
    // The second of coasting shows that the fling can't carry the strip past the bound either.
    seconds(1.0);
    EXPECT_FLOAT_EQ(strip->transform().position().x, TestInventory::kRightBound);
}

TEST_F(EditorPointerPartsTest, Drag2MovesItsBodyWithTheFingerUntilItLifts) {
    openEditor();
    GameObject& box = crate();
    box.addComponent<Drag2>();
    // Runs a frame with the new component in place before the first touch.
    step();
    const glm::vec3 start = box.transform().position();
    const glm::vec2 at = pixelOf(start);
    down(at);
    ASSERT_TRUE(box.getComponent<Drag2>()->following());
    glide(at, at + glm::vec2(50, -25), 5);
    seconds(0.1);
    // Pixels count from the bottom-left, so the finger's 25 downwards lowers the body, just as its
    // 50 to the right moves it to larger X.
    EXPECT_NEAR(box.transform().position().x, start.x + 50 * Drag2::kPixelsToWorld, 1e-3);
    EXPECT_NEAR(box.transform().position().y, start.y - 25 * Drag2::kPixelsToWorld, 1e-3);
    up(at + glm::vec2(50, -25));
    EXPECT_FALSE(box.getComponent<Drag2>()->following());
    EXPECT_TRUE(Drag2::dragStops);
    const glm::vec3 left = box.transform().position();
    // The finger moves with no press before it, so the body must ignore it.
    moveTo(at);
    seconds(0.1);
    EXPECT_EQ(box.transform().position(), left) << "a lifted finger moves nothing";
}

TEST_F(EditorPointerPartsTest, Camnew10PicksABodyAndHoldsItOnTheRayOnlyWhenAsked) {
    openEditor();
    GameObject& box = crate();
    camnew10& picker = box.addComponent<camnew10>();
    step();
    const glm::vec3 start = box.transform().position();
    const glm::vec2 at = pixelOf(start);
    down(at);
    ASSERT_EQ(picker.picked(), box.getComponent<Rigidbody>());
    moveTo(at + glm::vec2(10, 0));
    EXPECT_EQ(box.transform().position(), start) << "by default it only picks";
    up(at + glm::vec2(10, 0));

    // The flags are changed only after the finger has lifted, and a fresh press picks the body
    // again under the new settings.
    picker.NeedMouseOver = true;
    picker.KeepYDistance = false;
    down(at);
    moveTo(at + glm::vec2(10, 0));
    const glm::vec3 moved = box.transform().position();
    EXPECT_GT(moved.x, start.x + 0.05f);
    // Compared exactly: with Y not kept, the drag must leave the height untouched and not just
    // close to it.
    EXPECT_EQ(moved.y, start.y) << "an axis not kept stays";
}

TEST_F(EditorPointerPartsTest, AWheelRestsOneRadiusOverTheGroundOrHangsInTheAir) {
    openEditor();
    GameObject& suspension = engine->createObject("WheelCollider");
    WheelCollider& collider = suspension.addComponent<WheelCollider>();
    collider.radius = 0.5f;
    collider.suspensionDistance = 0.3f;
    collider.rpm = 60;  // a turn a second
    GameObject& model = engine->createObject("Wheel");
    wheelalignment& wheel = model.addComponent<wheelalignment>();
    wheel.corresponding = &collider;

    suspension.transform().setPosition({0, 3, 20});
    step();
    // At height 3 the ground is out of reach, so the wheel hangs at the full suspension distance,
    // 3 - 0.3 = 2.7.
    EXPECT_TRUE(wheelalignment::isair);
    EXPECT_NEAR(model.transform().position().y, 3 - 0.3f, 1e-4);
    // Now the ground is 0.6 below, within the reach of radius plus suspension, 0.8. The wheel's
    // centre rests at 0.5, one radius up.
    suspension.transform().setPosition({0, 0.6f, 20});
    seconds(1.0);
    EXPECT_FALSE(wheelalignment::isair);
    EXPECT_NEAR(model.transform().position().y, 0.5f, 1e-3) << "the ground's top is at Y 0";
    // At 60 turns a minute one second adds 360 degrees. The extra 6 are a sixtieth of a second's
    // turn for the frame spent in the air, and the tolerance covers a frame more or less.
    EXPECT_NEAR(wheel.spinAngle, 360 + 6, 8);
}

TEST_F(EditorPointerPartsTest, ACrashInTheEditorReplacesTheRiderWithoutAnOffer) {
    openEditor();
    press("Test");
    seconds(0.5);
    // Held as a reference that turns empty when its object goes, which a plain pointer could not
    // show after the crash.
    const Ref<GameObject> first = MainView::mee->testRider;
    ASSERT_TRUE(first);
    PlyerMStright* rider = first->getComponent<PlyerMStright>();
    ASSERT_NE(rider, nullptr);
    // Moves the camera away from the start so that its return there can only come from the crash.
    engine->find("Camera")->transform().setPosition({0, 30, 200});
    rider->crash();
    EXPECT_FALSE(rider->showKeyPop) << "no offer of a key in the editor";
    EXPECT_EQ(engine->find("Camera")->transform().position(),
              engine->find("camTestLevelStartPos")->transform().position());
    // The old rider is checked after one more frame, by which time it has to be gone and another
    // one in its place.
    step();
    EXPECT_FALSE(first) << "the crashed rider is gone";
    ASSERT_TRUE(MainView::mee->testRider);
}

}  // namespace

}  // namespace lr
