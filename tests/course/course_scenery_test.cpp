/*
 * Checks how the course's scenery components place, move and remove objects, using bare objects
 * whose positions the tests set and read directly. A test wires a component's references by hand,
 * runs frames on the virtual clock and compares the positions that result. Dragging has a fixture
 * of its own, which feeds pointer events to the input system between frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "course/info_helper.h"
#include "course/objects_slide.h"
#include "course/random_themes_editor.h"
#include "course/scenario_cam_trigger.h"
#include "platform/input/input.h"
#include "tests/course/course_fixture.h"

namespace lr::test {
namespace {

using SceneryTest = CourseTest;

struct Blocks {
    randomThemesEditor* layout;
    std::vector<GameObject*> blocks;
};

// The blocks start at x 1000 while the layout puts them at x 0, so a block that was left alone can
// be told by its x. The engine owns the objects; the returned pointers only refer to them.
Blocks makeBlocks(Engine& engine, int count) {
    Blocks out{&engine.createObject("Scenery").addComponent<randomThemesEditor>(), {}};
    for (int i = 0; i < count; ++i) {
        GameObject& b = engine.createObject("block" + std::to_string(i));
        b.transform().setPosition({1000, 0, 0});
        out.layout->objsSet1.emplace_back(b);
        out.blocks.push_back(&b);
    }
    return out;
}

TEST_F(SceneryTest, RandomThemesLayOutTheFirstTwentyBlocksInARandomOrder) {
    const Blocks b = makeBlocks(*engine, 23);
    frames(1);
    std::set<float> zs;
    bool shuffled = false;
    for (int i = 0; i < 20; ++i) {
        const glm::vec3 p = b.blocks[static_cast<std::size_t>(i)]->transform().position();
        EXPECT_EQ(p.x, 0.0f);
        EXPECT_EQ(p.y, -10.0f);
        // Twenty blocks go into the set, so two blocks sharing a slot would leave it short of the
        // twenty wanted values. The slots run from 0 to 19 * 434 = 8246, whole numbers a float
        // holds exactly, so comparing with == is sound.
        zs.insert(p.z);
        // One block away from the slot of its own index is enough to show that the order was
        // changed.
        shuffled = shuffled || p.z != 434.0f * static_cast<float>(i);
    }
    std::set<float> want;
    for (int k = 0; k < 20; ++k) want.insert(434.0f * static_cast<float>(k));
    EXPECT_EQ(zs, want) << "each slot once";
    EXPECT_TRUE(shuffled);
    for (int i = 20; i < 23; ++i)
        EXPECT_EQ(b.blocks[static_cast<std::size_t>(i)]->transform().position().x, 1000.0f);
}

TEST_F(SceneryTest, RandomThemesWithTooFewBlocksSayWhyAndPlaceNothing) {
    const Blocks b = makeBlocks(*engine, 19);
    frames(2);
    EXPECT_TRUE(engine->log().contains("objsSet1 holds 19 scenery blocks but 20"));
    for (GameObject* block : b.blocks) EXPECT_EQ(block->transform().position().x, 1000.0f);
    // Too few blocks is logged but does not count as a contract error.
    EXPECT_EQ(engine->log().contractErrors(), 0);
}

TEST_F(SceneryTest, ScenarioBlocksLeapfrogByTheFourTestsInTheirOrder) {
    struct Row {
        const char* what;
        float d;  // trigger x - camera x
        glm::vec3 want1, want2;
    };
    // Block 1 starts at (0, 5, 100), block 2 at (50, 7, 300).
    const Row rows[] = {
        {"d > 30 only: block 2 before block 1", 40, {0, 5, 100}, {-91, 7, 300}},
        {"d > 100: then block 1 before block 2, at block 2's y and z",
         150,
         {-182, 7, 300},
         {-91, 7, 300}},
        {"20 <= d <= 30: nothing moves", 25, {0, 5, 100}, {50, 7, 300}},
        {"d < 20: block 2 past block 1", 10, {0, 5, 100}, {91, 7, 300}},
        {"d < -60: then block 1 past block 2", -100, {182, 7, 300}, {91, 7, 300}},
    };
    GameObject& camera = engine->createObject("Main Camera");
    camera.setTag("MainCamera");
    GameObject& one = engine->createObject("scenario1");
    GameObject& two = engine->createObject("scenario2");
    GameObject& trigger = engine->createObject("trigger");
    auto& leap = engine->createObject("Leap").addComponent<ScenarioCamTrigger>();
    leap.scenario1 = one;
    leap.scenario2 = two;
    leap.scenario1Trigger = trigger;
    for (const Row& r : rows) {
        // Both blocks go back to their start for each row, since the moves would otherwise add up
        // from row to row.
        one.transform().setPosition({0, 5, 100});
        two.transform().setPosition({50, 7, 300});
        // Camera and trigger are both shifted by 500, so a rule that used the trigger's x alone
        // instead of the difference would fail.
        trigger.transform().setPosition({r.d + 500, 0, 0});
        camera.transform().setPosition({500, 0, 0});
        frames(1);
        EXPECT_EQ(one.transform().position(), r.want1) << r.what;
        EXPECT_EQ(two.transform().position(), r.want2) << r.what;
    }
}

class SlideTest : public CourseTest {
public:
    SlideTest() {
        engine->system<Input>()->setScreenSize({1080, 1920});
        slider = &engine->createObject("Slider").addComponent<objectsSlide>();
        slider->targetObj = target;
        target.transform().setPosition({-2, 1, 3});
    }
    // Press, movement and release each get a frame of their own, so the slider meets them one
    // after another.
    void dragBy(float pixels) {
        Input& input = *engine->system<Input>();
        input.injectPointerDown({500, 900});
        frames(1);
        input.injectPointerMove({500 + pixels, 900});
        frames(1);
        input.injectPointerUp({500 + pixels, 900});
        frames(1);
    }
    // Initialised after the base class has built the engine and before the constructor body runs,
    // which already uses it.
    GameObject& target = engine->createObject("Target");
    objectsSlide* slider = nullptr;
};

TEST_F(SlideTest, ADragGlidesOnAfterReleaseUntilTheBound) {
    dragBy(100);
    const float afterRelease = target.transform().position().x;
    EXPECT_GT(afterRelease, -2.0f) << "toward the finger's side";
    EXPECT_LT(afterRelease, 0.599f);
    // No input arrives during these frames, so all further movement is the glide. It has to end on
    // the bound itself, 0.599 to the right and -4.199 to the left.
    frames(600);
    EXPECT_FLOAT_EQ(target.transform().position().x, 0.599f);
    EXPECT_EQ(target.transform().position().y, 1.0f);
    EXPECT_EQ(target.transform().position().z, 3.0f);

    dragBy(-150);
    frames(600);
    EXPECT_FLOAT_EQ(target.transform().position().x, -4.199f);
}

TEST_F(SceneryTest, InfoHelperTakesItsObjectAwayAfterFiveSeconds) {
    GameObject& hint = engine->createObject("Hint");
    hint.addComponent<InfoHelper>();
    // The two runs bracket the five seconds: the object is still there at 4.9 and gone at 5.1.
    engine->runFor(4.9, Engine::kVirtualFrame);
    EXPECT_NE(engine->find("Hint"), nullptr);
    engine->runFor(0.2, Engine::kVirtualFrame);
    EXPECT_EQ(engine->find("Hint"), nullptr);
}

}  // namespace
}  // namespace lr::test
