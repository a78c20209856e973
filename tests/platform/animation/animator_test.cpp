/*
 * Runs an Animator inside a real Engine on its virtual clock and checks its two halves: the typed
 * parameters a game sets, and the poses those parameters select. Parameter tests read the values
 * straight back, while pose tests set a parameter, run some frames and measure how far a joint's
 * local rotation is from the expected one. The fixture's pose set is shared by most of the timing
 * tests, so changing its angles, blend time or hold time shifts their numbers too. Refused input
 * is checked through the engine's log.
 */
#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/transform.h"

namespace lr {
namespace {

// How far apart two rotations are, in degrees.
float degreesBetween(const glm::quat& a, const glm::quat& b) {
    // The dot product of two unit quaternions is the cosine of half the angle between them: 40
    // degrees apart gives cos 20, about 0.94, and twice its arc cosine is 40 again. The absolute
    // value is needed because q and -q are the same rotation, and the cap at 1 because rounding
    // just above it would make acos return NaN.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

TEST(AnimatorParameters, SetAndGetByTypeAndRefuseWhatIsNotDeclared) {
    Engine engine;
    auto& animator = engine.createObject("Rider").addComponent<Animator>();
    animator.addInteger("AnimCount", 3);
    animator.addBool("Grounded", true);
    animator.addTrigger("Jump");
    EXPECT_EQ(animator.getInteger("AnimCount"), 3);
    EXPECT_TRUE(animator.getBool("Grounded"));
    animator.setInteger("AnimCount", 7);
    animator.setBool("Grounded", false);
    EXPECT_EQ(animator.getInteger("AnimCount"), 7);
    EXPECT_FALSE(animator.getBool("Grounded"));

    struct Bad {
        const char* name;
        const char* expectLine;
    };
    // One name differs only in case and so is undeclared; the other two exist but under another
    // type.
    for (const Bad& bad : {Bad{"Animcount", "\"Animcount\" does not exist"},
                           Bad{"Grounded", "\"Grounded\" is a flag, not an integer"},
                           Bad{"Jump", "\"Jump\" is a trigger, not an integer"}}) {
        SCOPED_TRACE(bad.name);
        animator.setInteger(bad.name, 99);
        animator.setInteger(bad.name, 98);  // a rider sets it every frame: one line is enough
        // Counted before the getter below runs, so the single line stems from the two refused
        // sets.
        EXPECT_EQ(engine.log().count(bad.expectLine), 1u);
        EXPECT_EQ(animator.getInteger(bad.name), 0);
    }
    // None of the refused writes may have spilled into the parameters that do exist.
    EXPECT_EQ(animator.getInteger("AnimCount"), 7);
    EXPECT_FALSE(animator.getBool("Grounded"));
    EXPECT_FALSE(animator.isTriggerSet("Jump"));

    animator.addBool("AnimCount");  // redeclaring as another type keeps the first
    EXPECT_EQ(animator.getInteger("AnimCount"), 7);
    EXPECT_TRUE(engine.log().contains("\"AnimCount\" is already declared as an integer"));
}

TEST(AnimatorParameters, TriggerIsConsumedOnceAndResetClearsIt) {
    Engine engine;
    auto& animator = engine.createObject("Rider").addComponent<Animator>();
    animator.addTrigger("Crash");
    animator.setTrigger("Crash");
    animator.setTrigger("Crash");  // setting twice is still one trigger
    EXPECT_TRUE(animator.isTriggerSet("Crash"));
    EXPECT_TRUE(animator.consumeTrigger("Crash"));
    // The first consume cleared the flag, although the trigger had been set twice.
    EXPECT_FALSE(animator.consumeTrigger("Crash"));
    animator.setTrigger("Crash");
    animator.resetTrigger("Crash");
    EXPECT_FALSE(animator.consumeTrigger("Crash"));
}

// A rider-like skeleton: Hips/Spine nested, an arm straight below the root.
class PoseFixture : public ::testing::Test {
protected:
    // The joints are parented before setPoses because it looks them up under the rider right away
    // and logs those it can't find.
    PoseFixture() {
        hips.transform().setParent(&rider.transform());
        spine.transform().setParent(&hips.transform());
        arm.transform().setParent(&rider.transform());
        PoseSetDef def;
        def.poses = {
            {"stand", {{"Spine", {0, 0, 0}}, {"ArmL", {0, 0, 0}}}},
            {"crouch", {{"Spine", {40, 0, 0}}, {"ArmL", {0, 0, 60}}}},
            {"pushA", {{"Hips", {0, 20, 0}}}},
            {"pushB", {{"Hips", {0, -20, 0}}}},
            {"jump", {{"ArmL", {0, 0, 170}}}},
        };
        // AnimCount 0 stands, 1 crouches, and 2 alternates the two push poses over a cycle of one
        // second. The Jump trigger shows its pose for half a second.
        def.choices = {{0, "stand", "", 0}, {1, "crouch", "", 0}, {2, "pushA", "pushB", 1.0f}};
        def.triggers = {{"Jump", "jump", 0.5f}};
        def.blendSeconds = 0.15f;
        animator.setPoses(def);
    }

    // Degrees the spine still has to go to the crouch: 40 when standing, 0 when the blend is done.
    float offCrouch() const {
        return degreesBetween(spine.transform().localRotation(), Transform::fromEuler({40, 0, 0}));
    }

    // The engine must stay the first member: the references below are initialised from it in
    // declaration order.
    Engine engine;
    GameObject& rider = engine.createObject("Rider");
    GameObject& hips = engine.createObject("Hips");
    GameObject& spine = engine.createObject("Spine");
    GameObject& arm = engine.createObject("ArmL");
    Animator& animator = rider.addComponent<Animator>();
};

TEST_F(PoseFixture, ChangeOfAnimCountBlendsToThePoseInTheBlendTime) {
    EXPECT_EQ(animator.currentPose(), "stand");
    animator.setInteger("AnimCount", 1);
    // A third of the 0.15 s blend. The bounds below are wide, so they don't depend on the exact
    // blend curve.
    engine.runFor(0.05);
    EXPECT_EQ(animator.currentPose(), "crouch");
    EXPECT_GT(offCrouch(), 5.0f);   // on its way
    EXPECT_LT(offCrouch(), 38.0f);  // but moving
    // 0.17 s in total, past the end of the blend.
    engine.runFor(0.12);
    EXPECT_LT(offCrouch(), 0.01f);
    EXPECT_LT(degreesBetween(arm.transform().localRotation(), Transform::fromEuler({0, 0, 60})),
              0.01f);
}

TEST_F(PoseFixture, SpeedScalesTheBlendAndZeroFreezesIt) {
    animator.setSpeed(0.5f);
    animator.setInteger("AnimCount", 1);
    engine.runFor(0.2);  // 0.1 s of animator time: not there yet
    const float halfway = offCrouch();
    EXPECT_GT(halfway, 1.0f);
    animator.setSpeed(0);
    // The value is kept even though no pose follows it yet: once the speed is back at 1, the rider
    // goes to "stand" without another set.
    animator.setInteger("AnimCount", 0);  // ignored while frozen
    engine.runFor(1.0);
    EXPECT_FLOAT_EQ(offCrouch(), halfway);
    animator.setSpeed(-2);  // refused
    EXPECT_EQ(animator.speed(), 0.0f);
    animator.setSpeed(1);
    engine.runFor(0.5);
    EXPECT_EQ(animator.currentPose(), "stand");
    // Standing is the full 40 degrees away from the crouch.
    EXPECT_NEAR(offCrouch(), 40.0f, 0.01f);
}

TEST_F(PoseFixture, FrozenGameHoldsThePose) {
    animator.setInteger("AnimCount", 1);
    // Stops in mid-blend on purpose; a finished pose would hold still even if the time scale were
    // not respected.
    engine.runFor(0.05);
    const float before = offCrouch();
    engine.setTimeScale(0);
    engine.runFor(1.0);
    EXPECT_FLOAT_EQ(offCrouch(), before);
}

TEST_F(PoseFixture, CycleAlternatesItsTwoPoses) {
    animator.setInteger("AnimCount", 2);
    const glm::quat a = Transform::fromEuler({0, 20, 0});
    const glm::quat b = Transform::fromEuler({0, -20, 0});
    // Near the end of the first half-second, long after the blend into the first pose is over.
    engine.runFor(0.45);
    EXPECT_EQ(animator.currentPose(), "pushA");
    EXPECT_LT(degreesBetween(hips.transform().localRotation(), a), 0.5f);
    // The swing to the other pose takes the whole second half of the cycle: continuous motion.
    engine.runFor(0.5);
    // At about 0.95 s the swing is nearly but not quite over, hence the looser 2 degrees; the
    // poses are 40 apart, so at least 38 must lie behind it.
    EXPECT_EQ(animator.currentPose(), "pushB");
    EXPECT_LT(degreesBetween(hips.transform().localRotation(), b), 2.0f);
    EXPECT_GT(degreesBetween(hips.transform().localRotation(), a), 38.0f);
    engine.runFor(0.5);
    // About 1.45 s is the first half of the second lap, so the cycle has wrapped.
    EXPECT_EQ(animator.currentPose(), "pushA");
}

TEST_F(PoseFixture, TriggerPosePlaysOnceForItsHoldTime) {
    animator.setTrigger("Jump");
    engine.runFor(1.0 / 60);
    EXPECT_EQ(animator.currentPose(), "jump");
    EXPECT_FALSE(animator.isTriggerSet("Jump"));  // consumed by the pose
    // One frame plus 0.45 s is still inside the 0.5 s hold; the 0.1 s after it goes past the end.
    engine.runFor(0.45);
    EXPECT_EQ(animator.currentPose(), "jump");
    engine.runFor(0.1);
    EXPECT_EQ(animator.currentPose(), "stand");  // and it does not come back on its own
    engine.runFor(1.0);
    EXPECT_EQ(animator.currentPose(), "stand");
}

TEST(AnimatorPoses, MissingJointsAndPosesAreLoggedAndTheRestStillMoves) {
    Engine engine;
    GameObject& rider = engine.createObject("Rider");
    GameObject& arm = engine.createObject("ArmL");
    arm.transform().setParent(&rider.transform());
    auto& animator = rider.addComponent<Animator>();
    PoseSetDef def;
    // "Tail" has no object under the rider, and "fly" below has no pose. Both are reported by
    // setPoses itself, before a frame has run.
    def.poses = {{"wave", {{"ArmL", {0, 0, 90}}, {"Tail", {10, 0, 0}}}}};
    def.choices = {{0, "wave", "", 0}, {1, "fly", "", 0}};
    // With no blend time a pose is reached within a single frame.
    def.blendSeconds = 0;
    animator.setPoses(def);
    EXPECT_TRUE(engine.log().contains("no joint \"Tail\""));
    EXPECT_TRUE(engine.log().contains("AnimCount = 1 names no pose"));
    engine.runFor(1.0 / 60);
    EXPECT_LT(degreesBetween(arm.transform().localRotation(), Transform::fromEuler({0, 0, 90})),
              0.01f);
    animator.setInteger("AnimCount", 1);  // the dropped choice: back to the rest pose
    engine.runFor(1.0 / 60);
    EXPECT_LT(degreesBetween(arm.transform().localRotation(), glm::quat(1, 0, 0, 0)), 0.01f);
    engine.destroy(arm);  // a joint going away mid-run is not a crash
    engine.runFor(0.1);
    EXPECT_EQ(engine.log().contractErrors(), 0);
}

}  // namespace
}  // namespace lr
