#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "editor/main_view.h"
#include "editor/rt_camera_controller.h"
#include "editor/rt_controller.h"
#include "editor/triggerchecking.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "presentation/camera_tap.h"
#include "tests/editor/editing/editor_fixture.h"

namespace lr {

namespace {

TEST(EditorTouchRules, TheBottomStripOfA1920HighScreenIgnoresTouches) {
    struct Case {
        float y;
        bool ignored;
    };
    // 1920 - 1920 / 1.05 is 91.43.
    for (const Case& c :
         {Case{0, true}, Case{90, true}, Case{91.4f, true}, Case{92, false}, Case{1000, false}}) {
        EXPECT_EQ(RTController::inIgnoredStrip({500, c.y}, 1920), c.ignored) << c.y;
    }
}

TEST(EditorTouchRules, TheRingTurnsThePieceByThePointersAngularMovement) {
    struct Case {
        glm::vec2 start, now;  // pointer, relative to the manipulator's screen point
        float pieceZ;          // the piece's angle when the ring was touched
        float startAngle, offset, turned;
    };
    const Case cases[] = {
        // A touch straight right of the centre, then straight up: a quarter turn on.
        {{100, 0}, {0, 100}, 0, 0, 360, 450},
        {{0, 100}, {-100, 0}, 30, 90, 300, 480},
        // Below the centre the angle is negative: -theta0, not 360 - theta0.
        {{0, -100}, {100, 0}, 0, -90, 90, 90},
        {{-100, -100}, {-100, 100}, 45, -135, 180, 315},
        // No movement keeps the piece's angle (plus a whole turn, which changes nothing).
        {{-50, -1}, {-50, -1}, 12, -178.854f, 190.854f, 372},
    };
    for (const Case& c : cases) {
        const float start = RTController::pointerAngle({0, 0}, c.start);
        EXPECT_NEAR(start, c.startAngle, 1e-3);
        const float offset = RTController::rotationOffsetFor(start, c.pieceZ);
        EXPECT_NEAR(offset, c.offset, 1e-3);
        const float turned =
            RTController::turnedAngle(RTController::pointerAngle({0, 0}, c.now), offset);
        EXPECT_NEAR(turned, c.turned, 1e-3);
    }
}

class EditorControllerTest : public EditorFixture {
protected:
    float cameraZ() { return camera().transform().position().z; }
    /// The pixel whose point at the drag depth of a piece at Y 0 lies at world X `x`.
    glm::vec2 pixelAtDragDepth(float x) {
        const Transform& t = camera().transform();
        // The camera looks straight along +Z, so moving along X keeps the depth.
        glm::vec3 p = t.position() + t.forward() * t.position().y;
        p.x = x;
        return pixelOf(p);
    }
    float alphaOf(const char* name) {
        return engine->find(name)->getComponent<Drawable>()->alpha();
    }
};

TEST_F(EditorControllerTest, APieceIsDraggedInsideTheBandAndHeldStillOutsideIt) {
    // Landscape, so the finger can reach past the band's edges.
    input().setScreenSize({1920, 1080});
    openEditor();
    GameObject* ramp = place("Ramp");
    ASSERT_NE(ramp, nullptr);
    deselect();
    const glm::vec2 grab = pixelOf(ramp->transform().position());
    down(grab);
    EXPECT_EQ(RTController::selectedObject.get(), ramp);
    EXPECT_TRUE(RTController::mee->translating);
    EXPECT_FLOAT_EQ(alphaOf("TranslatingPlane"), RTController::kHeldAlpha);
    const glm::vec3 start = ramp->transform().position();

    glide(grab, grab + glm::vec2(150, 120), 6);
    const glm::vec3 moved = ramp->transform().position();
    EXPECT_GT(moved.x, start.x + 1);
    EXPECT_GT(moved.z, start.z + 1) << "a finger moved up the screen drags the piece ahead";
    EXPECT_FLOAT_EQ(moved.y, 0);
    EXPECT_EQ(engine->find("RTControllers")->transform().position(), moved);

    // Past X 20 the piece waits where it was...
    const glm::vec2 outside = pixelAtDragDepth(25);
    moveTo(outside);
    moveTo(outside + glm::vec2(0, 40));
    EXPECT_EQ(ramp->transform().position(), moved);
    // ...and jumps to the finger again once it is back inside.
    moveTo(grab);
    EXPECT_NEAR(ramp->transform().position().x, start.x, 0.05);
    EXPECT_NEAR(ramp->transform().position().z, start.z, 0.05);
    up(grab);
    EXPECT_FALSE(RTController::mee->translating);
    EXPECT_FLOAT_EQ(alphaOf("TranslatingPlane"), RTController::kIdleAlpha);
    EXPECT_EQ(RTController::selectedObject.get(), ramp) << "letting go keeps the selection";
}

TEST_F(EditorControllerTest, TheRingTurnsThePieceAboutZAndDropsItsTilt) {
    openEditor();
    GameObject* cone = place("SmallCone");
    ASSERT_NE(cone, nullptr);
    cone->transform().setEulerAngles({25, 0, 0});  // a tilt a test ride left
    deselect();
    const glm::vec3 p = cone->transform().position();
    down(pixelOf(p));  // select it: the manipulator comes onto it
    up(pixelOf(p));
    const glm::vec2 centre = pixelOf(engine->find("RTControllers")->transform().position());
    // The ring reaches well beyond the cone: a touch in front of it lands on the ring.
    const glm::vec2 onRing = pixelOf(p + glm::vec3(0, 0, -6));
    down(onRing);
    ASSERT_TRUE(RTController::mee->rotating);
    EXPECT_FLOAT_EQ(alphaOf("RotatingPlane"), RTController::kHeldAlpha);
    const float radius = glm::length(onRing - centre);
    // A quarter turn of the finger round the manipulator, counter-clockwise on screen.
    const float start = std::atan2(onRing.y - centre.y, onRing.x - centre.x);
    for (int i = 1; i <= 8; ++i) {
        const float a = start + static_cast<float>(i) / 8.0f * 1.5707964f;
        moveTo(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    const glm::vec3 e = cone->transform().eulerAngles();
    EXPECT_NEAR(e.z, 90, 0.5);
    EXPECT_NEAR(e.x, 0, 0.01) << "the tilt is gone";
    EXPECT_NEAR(e.y, 0, 0.01);
    up(centre + radius * glm::vec2(std::cos(start + 1.5707964f), std::sin(start + 1.5707964f)));
    EXPECT_FALSE(RTController::mee->rotating);
    EXPECT_FLOAT_EQ(alphaOf("RotatingPlane"), RTController::kIdleAlpha);
}

TEST_F(EditorControllerTest, TheDeleteSquareDeletesButTheRestOfTheButtonDoesNot) {
    openEditor();
    const Ref<GameObject> ramp = place("Ramp");
    ASSERT_TRUE(ramp);
    step();
    // The button is W / 10 = 108 wide, but only its top-left 50 x 50 deletes.
    const GuiRect box = MainView::closeBtnBox;
    EXPECT_EQ(box, MainView::deleteButtonRect(kWidth, kHeight));
    const auto fromTop = [&](float x, float y) { return glm::vec2(x, kHeight - y); };
    down(fromTop(box.x + 60, box.y + 10));
    up(fromTop(box.x + 60, box.y + 10));
    ASSERT_TRUE(ramp) << "60 pixels in is past the square";
    EXPECT_FALSE(RTController::selectedObject) << "the touch still lets the piece go";

    const glm::vec3 p = ramp->transform().position();
    down(pixelOf(p));
    up(pixelOf(p));
    ASSERT_EQ(RTController::selectedObject.get(), ramp.get());
    step();
    down(fromTop(box.x + 40, box.y + 10));
    up(fromTop(box.x + 40, box.y + 10));
    step();
    EXPECT_EQ(livePieces(), 0);
    EXPECT_FALSE(RTController::selectedObject);
    EXPECT_TRUE(MainView::allobjs.empty());
    EXPECT_EQ(engine->find("RTControllers")->transform().position(), RTController::kParked);
}

TEST_F(EditorControllerTest, TouchesInTheBottomStripNeitherSelectNorDeselect) {
    openEditor();
    GameObject* ramp = place("Ramp");
    ASSERT_NE(ramp, nullptr);
    step();
    down({540, 90});
    up({540, 90});
    EXPECT_EQ(RTController::selectedObject.get(), ramp);
    down({540, 92});
    up({540, 92});
    EXPECT_FALSE(RTController::selectedObject);
}

TEST_F(EditorControllerTest, AFlingCoastsSlowingAndStopsDeadAtBothEnds) {
    openEditor();
    RTCameraController& scroll = *RTCameraController::me;
    EXPECT_EQ(scroll.endLimit,
              static_cast<int>(engine->find("LevelComplete_End")->transform().position().z));
    const glm::vec2 centre{540, 960};
    // A slow drag down the screen moves the view ahead by a tenth of a unit a pixel.
    down(centre);
    const float z0 = cameraZ();
    glide(centre, centre - glm::vec2(0, 200), 10);
    EXPECT_NEAR(cameraZ(), z0 + 20, 1e-3);
    // Mostly sideways moves nothing.
    const float z1 = cameraZ();
    glide(centre - glm::vec2(0, 200), centre + glm::vec2(300, -150), 5);
    EXPECT_FLOAT_EQ(cameraZ(), z1);
    up(centre + glm::vec2(300, -150));

    // A fling: the last frame's movement goes on, 0.9 of it each frame.
    down(centre);
    moveTo(centre - glm::vec2(0, 20));
    moveTo(centre - glm::vec2(0, 60));
    up(centre - glm::vec2(0, 60));
    // The release frame coasts already.
    EXPECT_FLOAT_EQ(scroll.coastSpeed.y, -4 * RTCameraController::kCoastKeep);
    const float before = cameraZ();
    step();
    EXPECT_NEAR(cameraZ() - before, 4 * 0.9f, 1e-3);
    for (int i = 0; i < 200; ++i) step();
    EXPECT_NEAR(scroll.coastSpeed.y, 0, 1e-3);

    // Hard flings end exactly at the finish and at the start.
    for (float direction : {-1.0f, 1.0f}) {
        for (int fling = 0; fling < 6; ++fling) {
            down(centre);
            moveTo(centre + glm::vec2(0, direction * 300));
            moveTo(centre + glm::vec2(0, direction * 900));
            up(centre + glm::vec2(0, direction * 900));
            for (int i = 0; i < 120; ++i) step();
        }
        EXPECT_FLOAT_EQ(cameraZ(), direction < 0 ? static_cast<float>(scroll.endLimit) : 0.0f);
        EXPECT_FLOAT_EQ(scroll.coastSpeed.y, 0);
    }

    // The mouse wheel scrolls too, within the same ends.
    input().injectWheel(3);
    step();
    EXPECT_FLOAT_EQ(cameraZ(), 3 * RTCameraController::kWheelStep);
    input().injectWheel(-10);
    step();
    EXPECT_FLOAT_EQ(cameraZ(), 0);
}

TEST_F(EditorControllerTest, APieceDroppedOnAnObstacleHopsOffUntilItIsClear) {
    openEditor();
    GameObject* wall = place("BoxBiglThick");  // tagged "Obstacle"
    ASSERT_NE(wall, nullptr);
    deselect();
    // The next piece appears 10 further on, over the wall, and is selected.
    GameObject* ramp = place("Ramp");
    ASSERT_NE(ramp, nullptr);
    const glm::vec3 dropped = ramp->transform().position();
    glm::vec3 last = dropped;
    int hops = 0;
    for (int i = 0; i < 120; ++i) {
        step();
        const glm::vec3 now = ramp->transform().position();
        const glm::vec3 d = now - last;
        if (d != glm::vec3(0.0f)) {
            ++hops;
            const bool forward = d == glm::vec3(0, 0, Triggerchecking::kHopForward);
            const bool sideways =
                d.y == 0 && d.z == 0 && std::abs(d.x) == Triggerchecking::kHopSideways;
            EXPECT_TRUE(forward || sideways) << d.x << " " << d.y << " " << d.z;
        }
        last = now;
    }
    EXPECT_GT(hops, 0);
    EXPECT_NE(ramp->transform().position(), dropped);
    EXPECT_EQ(engine->find("RTControllers")->transform().position(), ramp->transform().position());
    const glm::vec3 settled = ramp->transform().position();
    for (int i = 0; i < 30; ++i) step();
    EXPECT_EQ(ramp->transform().position(), settled) << "clear of the wall, it stays";
    EXPECT_EQ(wall->transform().position(), glm::vec3(0, 0, dropped.z - 10))
        << "only the selected piece hops";
}

}  // namespace

}  // namespace lr
