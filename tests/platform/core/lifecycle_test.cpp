/*
 * Drives an Engine one frame at a time and checks which life-cycle calls its components get, and
 * in what order. Recorder components append each call to a list that the test compares as a whole,
 * so a missing, extra or misplaced call fails. OnUpdate lets a test act in the middle of a frame.
 * Further tests cover delayed destruction, lookup, messages by name and prefabs, where misuse
 * shows up as a count of contract errors in the engine's log.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/platform/core/recorder.h"

namespace lr {
namespace {

using test::Recorder;
using Calls = std::vector<std::string>;

// Runs a hook from inside update(), once, to make things mid-frame.
class OnUpdate : public Component {
public:
    explicit OnUpdate(std::function<void()> fn) : fn_(std::move(fn)) {}
    void update() override {
        // The exchange empties fn_ before the call, so later frames find nothing to run. The
        // callable itself lives on in the temporary until the call returns.
        if (fn_) std::exchange(fn_, nullptr)();
    }

private:
    std::function<void()> fn_;
};

TEST(Lifecycle, FirstFrameRunsEveryCallInOrder) {
    Calls calls;  // outlives the engine, whose teardown still reports
    Engine engine;
    // The object is active and no build scope is open, so awake and onEnable have already run when
    // addComponent returns. The start call waits for the next frame.
    engine.createObject("a").addComponent<Recorder>(calls, "a");
    EXPECT_EQ(calls, (Calls{"a.awake", "a.onEnable"}));
    calls.clear();
    // 1/50 s is exactly one fixed step.
    engine.frame(0.02);
    EXPECT_EQ(calls, (Calls{"a.start", "a.fixedUpdate", "a.update", "a.lateUpdate"}));
}

TEST(Lifecycle, BuildScopeHoldsAwakeUntilFieldsAreSet) {
    Calls calls;  // outlives the engine, whose teardown still reports
    Engine engine;
    {
        // The inner braces close the scope before the last check. What it held back is then
        // released object by object: a gets both awake and onEnable before b gets its awake.
        Engine::BuildScope scope(engine);
        engine.createObject("a").addComponent<Recorder>(calls, "a");
        engine.createObject("b").addComponent<Recorder>(calls, "b");
        EXPECT_TRUE(calls.empty());
    }
    EXPECT_EQ(calls, (Calls{"a.awake", "a.onEnable", "b.awake", "b.onEnable"}));
}

TEST(Lifecycle, ObjectMadeDuringUpdateStartsNextFrameBeforeItsFirstStep) {
    Calls calls;  // outlives the engine, whose teardown still reports
    Engine engine;
    // The lambda holds engine and calls by reference and runs during the first frame's update, so
    // "late" is created while the engine is going through its components.
    engine.createObject("maker").addComponent<OnUpdate>(
        [&] { engine.createObject("late").addComponent<Recorder>(calls, "late"); });
    engine.frame(0.02);
    EXPECT_EQ(calls, (Calls{"late.awake", "late.onEnable"}))
        << "made mid-frame: awake at once, but nothing more until it has started";
    engine.frame(0.02);
    // The list was not cleared, so it holds both frames. In the second one, start comes ahead of
    // the first fixedUpdate.
    EXPECT_EQ(calls, (Calls{"late.awake", "late.onEnable", "late.start", "late.fixedUpdate",
                            "late.update", "late.lateUpdate"}));
}

TEST(Lifecycle, FixedStepsFollowGameTimeNotFrames) {
    Calls calls;  // outlives the engine, whose teardown still reports
    Engine engine;
    engine.createObject("a").addComponent<Recorder>(calls, "a");
    // Counts over the whole list, which is never cleared here, so the expected numbers below are
    // running totals.
    auto steps = [&] { return std::count(calls.begin(), calls.end(), "a.fixedUpdate"); };
    engine.runFor(1.0);  // 60 frames of 1/60 s
    // One second holds 1.0 / 0.02 = 50 fixed steps although 60 frames ran, so some frames had no
    // step at all.
    EXPECT_EQ(steps(), 50);
    engine.setTimeScale(0);
    engine.runFor(1.0);
    // Frames go on at time scale 0, but game time stands still and no step is added.
    EXPECT_EQ(steps(), 50);
    engine.setTimeScale(2);
    engine.runFor(0.5);
    // Half a second at scale 2 is one second of game time: 50 more steps on top of the first 50.
    EXPECT_EQ(steps(), 100);
}

TEST(Lifecycle, DeactivationDisablesChildrenAndReactivationEnablesThem) {
    Calls calls;  // outlives the engine, whose teardown still reports
    Engine engine;
    GameObject& parent = engine.createObject("parent");
    GameObject& child = engine.createObject("child");
    child.transform().setParent(&parent.transform());
    // Only the child records, so whatever is in the list shows the parent's change reaching down
    // the hierarchy.
    child.addComponent<Recorder>(calls, "child");
    engine.frame(0.02);
    calls.clear();
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // A frame run while the child is inactive must add nothing to the list, neither fixedUpdate
    // nor update.
    engine.frame(0.02);
    parent.setActive(true);
    EXPECT_EQ(calls, (Calls{"child.onDisable", "child.onEnable"}));
}

TEST(Lifecycle, AwakeWaitsForFirstActivation) {
    Calls calls;  // outlives the engine, whose teardown still reports
    Engine engine;
    GameObject& o = engine.createObject("o");
    // Switched off before the component is added; on an active object addComponent would run awake
    // at once.
    o.setActive(false);
    o.addComponent<Recorder>(calls, "o");
    engine.frame(0.02);
    EXPECT_TRUE(calls.empty());
    o.setActive(true);
    engine.frame(0.02);
    EXPECT_EQ(calls, (Calls{"o.awake", "o.onEnable", "o.start", "o.fixedUpdate", "o.update",
                            "o.lateUpdate"}));
}

TEST(Lifecycle, DestroyHappensAtFrameEndWithChildren) {
    Calls calls;  // outlives the engine, whose teardown still reports
    Engine engine;
    GameObject& parent = engine.createObject("parent");
    GameObject& child = engine.createObject("child");
    child.transform().setParent(&parent.transform());
    parent.addComponent<Recorder>(calls, "parent");
    child.addComponent<Recorder>(calls, "child");
    // The Ref turns false once its object is gone, so the test can ask about the child without
    // using the plain reference, which dangles after the destroying frame.
    Ref<GameObject> childRef(child);
    engine.frame(0.02);
    calls.clear();
    // The destroy is asked for during update but carried out after lateUpdate, which is why both
    // lateUpdate calls are still expected below.
    engine.createObject("killer").addComponent<OnUpdate>([&] { engine.destroy(parent); });
    engine.frame(0.02);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(engine.find("parent"), nullptr);
    // The frame still ran for both; the children go first so the parent can still see them.
    EXPECT_EQ(calls,
              (Calls{"parent.fixedUpdate", "child.fixedUpdate", "parent.update", "child.update",
                     "parent.lateUpdate", "child.lateUpdate", "child.onDisable", "child.onDestroy",
                     "parent.onDisable", "parent.onDestroy"}));
}

TEST(Lifecycle, DelayedDestroyWaitsForGameTime) {
    Engine engine;
    Ref<GameObject> o(engine.createObject("o"));
    engine.destroy(*o, 0.5f);
    // The checks fall at 0.4 s and 0.6 s, a few frames either side of the 0.5 s delay, so rounding
    // to whole frames cannot tip them.
    engine.runFor(0.4);
    EXPECT_TRUE(o);
    engine.runFor(0.2);
    EXPECT_FALSE(o);
}

TEST(Lifecycle, FindByNameTagPathAndType) {
    Calls calls;  // outlives the engine, whose teardown still reports
    Engine engine;
    GameObject& root = engine.createObject("Root");
    GameObject& arm = engine.createObject("Arm");
    arm.transform().setParent(&root.transform());
    arm.setTag("Limb");
    arm.addComponent<Recorder>(calls, "arm");
    EXPECT_EQ(engine.find("Arm"), &arm);
    // A name with slashes is followed from parent to child. If the last part is missing the result
    // is null, not the parent reached so far.
    EXPECT_EQ(engine.find("Root/Arm"), &arm);
    EXPECT_EQ(engine.find("Root/Leg"), nullptr);
    EXPECT_EQ(engine.findWithTag("Limb"), &arm);
    EXPECT_EQ(engine.findObjectOfType<Recorder>()->gameObject().name(), "Arm");
    // Only the root is switched off; the arm drops out of both searches because an ancestor is
    // inactive.
    root.setActive(false);
    EXPECT_EQ(engine.find("Arm"), nullptr) << "find sees active objects only";
    EXPECT_EQ(engine.findObjectOfType<Recorder>(), nullptr);
}

// Receives messages by name: sendMessage looks the name up in the table from handlers() and calls
// the member function listed there. TimeMsg takes an int out of its argument, so the sender has to
// pass one.
class Greeter : public Component {
public:
    const HandlerTableBase* handlers() const override {
        // Built on the first call and shared by every Greeter, so the returned pointer stays valid
        // after the call.
        static const HandlerTable<Greeter> table({
            {"Hello", &Greeter::Hello},
            {"TimeMsg", &Greeter::TimeMsg},
        });
        return &table;
    }
    void Hello() { ++hellos; }
    void TimeMsg(const MessageArg& arg) { received = std::get<int>(arg); }
    int hellos = 0;
    int received = 0;
};

TEST(Lifecycle, MessagesReachNamedHandlersAndMissingOnesAreContractErrors) {
    Engine engine;
    GameObject& o = engine.createObject("o");
    Greeter& g = o.addComponent<Greeter>();
    // No frame is run in this test: messages are delivered before sendMessage returns.
    o.sendMessage("TimeMsg", 7);
    o.sendMessage("Hello");
    EXPECT_EQ(g.received, 7);
    EXPECT_EQ(g.hellos, 1);
    EXPECT_EQ(engine.log().contractErrors(), 0);
    // A name without a handler does not throw. It adds one contract error, and the log text quotes
    // the call.
    o.sendMessage("Nobody");
    EXPECT_EQ(engine.log().contractErrors(), 1);
    EXPECT_TRUE(engine.log().contains("sendMessage(\"Nobody\")"));
}

TEST(Lifecycle, UnknownPrefabIsAContractErrorAndKnownOneIsPlaced) {
    Calls calls;  // outlives the engine, whose teardown still reports
    Engine engine;
    engine.prefabs().add("Thing", [&](Engine& e) -> GameObject& {
        GameObject& o = e.createObject("Thing");
        o.addComponent<Recorder>(calls, "thing");
        // The object is active and has its component, yet awake has not run: instantiate holds it
        // back until the factory returns, as a BuildScope would.
        EXPECT_TRUE(calls.empty()) << "awake must wait for the factory to finish";
        return o;
    });
    GameObject* thing = engine.instantiate("Thing", {1, 2, 3});
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(calls, (Calls{"thing.awake", "thing.onEnable"}));
    // An unknown name gives null and one logged error; the count of exactly 1 also shows that the
    // known prefab logged none.
    EXPECT_EQ(engine.instantiate("Nope"), nullptr);
    EXPECT_EQ(engine.log().contractErrors(), 1);
}

}  // namespace
}  // namespace lr
