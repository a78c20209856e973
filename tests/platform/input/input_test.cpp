/*
 * Checks how injected pointer, touch, key and tilt events turn into the state a game reads each
 * frame. Events wait until the next engine frame takes them in. The mouse and the swipe keys show
 * up as touches with finger ids of their own, so the same phaseOf() lookup serves them all.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace lr {
namespace {

struct InputFrames : ::testing::Test {
    Engine engine;
    // The engine owns the system and hands back a reference, so engine must be declared above it.
    Input& input = engine.addSystem(std::make_unique<Input>());

    void frame() { engine.frame(Engine::kVirtualFrame); }
    TouchPhase phaseOf(int finger) const {
        for (const Touch& t : input.touches()) {
            if (t.fingerId == finger) return t.phase;
        }
        // Records the failure and carries on; Canceled is a phase that no test here expects, so
        // the caller's comparison fails as well.
        ADD_FAILURE() << "no touch " << finger;
        return TouchPhase::Canceled;
    }
};

TEST_F(InputFrames, MouseIsFingerZeroAndEachChangeGetsItsOwnFrame) {
    // Three events before one frame: the press and the move are merged into the first frame at
    // (110,50), the release is held for the second, and the third has no touch left.
    input.injectPointerDown({100, 50});
    input.injectPointerMove({110, 50});
    input.injectPointerUp({110, 50});
    frame();
    EXPECT_TRUE(input.pointerPressed());
    EXPECT_EQ(phaseOf(Input::kMouseFingerId), TouchPhase::Began);
    EXPECT_EQ(input.touches()[0].position, glm::vec2(110, 50)) << "moves in the same frame count";
    frame();
    EXPECT_FALSE(input.pointerPressed());
    EXPECT_TRUE(input.pointerReleased()) << "a queued release waits for its own frame";
    EXPECT_EQ(phaseOf(Input::kMouseFingerId), TouchPhase::Ended);
    frame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.pointerHeld());
}

TEST_F(InputFrames, HeldFingerIsStationaryUntilItMovesAndReportsItsDelta) {
    input.injectTouch(3, TouchPhase::Began, {10, 10});
    frame();
    // No new event came in, so Began turns into Stationary.
    frame();
    EXPECT_EQ(phaseOf(3), TouchPhase::Stationary);
    input.injectTouch(3, TouchPhase::Moved, {10, 30});
    frame();
    EXPECT_EQ(phaseOf(3), TouchPhase::Moved);
    // The delta is measured from the last known position: y goes from 10 to 30, giving 20.
    EXPECT_EQ(input.touches()[0].deltaPosition, glm::vec2(0, 20));
}

TEST_F(InputFrames, SwipeKeysMakeAFingerSwipeFromTheCentre) {
    struct Case {
        Key key;
        glm::vec2 direction;
    };
    const Case cases[] = {{Key::Left, {-1, 0}}, {Key::A, {-1, 0}}, {Key::Right, {1, 0}},
                          {Key::D, {1, 0}},     {Key::Up, {0, 1}}, {Key::W, {0, 1}},
                          {Key::Down, {0, -1}}, {Key::S, {0, -1}}};
    // Puts the centre, where key swipes begin, at (400,300).
    input.setScreenSize({800, 600});
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        input.injectKey(c.key, true);
        // The swipe takes three frames: it begins at the centre, moves the whole distance in one
        // step, then ends, all while the key is still down.
        frame();
        EXPECT_TRUE(input.keyPressed(c.key));
        EXPECT_EQ(phaseOf(Input::kKeySwipeFingerId), TouchPhase::Began);
        EXPECT_EQ(input.touches()[0].position, glm::vec2(400, 300));
        frame();
        EXPECT_EQ(phaseOf(Input::kKeySwipeFingerId), TouchPhase::Moved);
        EXPECT_EQ(input.touches()[0].deltaPosition, c.direction * Input::kKeySwipePixels);
        frame();
        EXPECT_EQ(phaseOf(Input::kKeySwipeFingerId), TouchPhase::Ended);
        // Released before the next case, so that each case starts without a touch.
        input.injectKey(c.key, false);
        frame();
        EXPECT_TRUE(input.keyReleased(c.key));
        EXPECT_EQ(input.touchCount(), 0);
    }
}

TEST_F(InputFrames, KeysThatAreNotSwipesMakeNoTouchAndRepeatsAreIgnored) {
    input.injectKey(Key::Escape, true);
    // If the repeat were queued as a press of its own, the second frame would report keyPressed
    // again.
    input.injectKey(Key::Escape, true);
    frame();
    EXPECT_TRUE(input.keyPressed(Key::Escape));
    EXPECT_EQ(input.touchCount(), 0);
    frame();
    EXPECT_FALSE(input.keyPressed(Key::Escape));
    EXPECT_TRUE(input.keyHeld(Key::Escape));
}

TEST_F(InputFrames, TiltKeepsItsLastValue) {
    // Before any event the tilt reads as pointing straight down.
    EXPECT_EQ(input.tilt(), glm::vec3(0, -1, 0));
    input.injectTilt({0.3f, -0.9f, 0});
    // One event but two frames: the second must not reset the value.
    frame();
    frame();
    EXPECT_EQ(input.tilt(), glm::vec3(0.3f, -0.9f, 0));
}

}  // namespace
}  // namespace lr
