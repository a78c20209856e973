/*
 * Runs an engine through stretches of virtual time and checks where tweens have brought their
 * objects, when they end and which handlers they call. A test starts a tween through the static
 * Tween functions, and the TweenSystem added to the engine carries it on as frames pass.
 * Completion names reach small components through their handler tables, and those components count
 * the calls. Several tests stop one virtual frame short of an end time and then run that last
 * frame, which pins the end to the exact frame.
 */
#include "platform/tween/tween_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/vec3.hpp>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/alpha_target.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/handler_table.h"
#include "platform/tween/tween.h"

namespace lr {
namespace {

// Slack for float rounding, far below the 1/30 that one frame changes in the chained shrink below,
// so a tween that is a frame off still fails.
constexpr float kNear = 1e-4f;

class Receiver : public Component {
public:
    // Besides counting, it asks during the call itself whether its own object is still tweening,
    // because asking after runFor returns could not tell whether the tween ended before or after
    // its handler ran.
    void done(const MessageArg& arg) {
        ++calls;
        last = arg;
        stillTweeningInHandler = Tween::isTweening(gameObject());
    }
    const HandlerTableBase* handlers() const override {
        // The table ties the text used in onComplete to the method. It is static, so all receivers
        // share one and the returned pointer stays valid.
        static const HandlerTable<Receiver> table({{"Done", &Receiver::done}});
        return &table;
    }

    int calls = 0;
    MessageArg last;
    // Starts as true so that a check for false passes only if the handler ran and found the tween
    // over.
    bool stillTweeningInHandler = true;
};

class Faded : public Component, public AlphaTarget {
public:
    float alpha() const override { return a; }
    void setAlpha(float value) override { a = value; }
    float a = 1.0f;
};

// Closes like a pop-up: when its slide ends it shrinks, and it starts a crowd of other tweens
// so that the pool has to grow while the tween service is walking it.
class Chainer : public Component {
public:
    // Runs from inside the tween service's own walk, so each tween started here is added to the
    // pool while that walk is still going on.
    void slid() {
        ++slides;
        Tween::scaleTo(
            gameObject(),
            {.value = glm::vec3(0), .time = 0.5f, .ease = "linear", .onComplete = "Shrunk"});
        for (GameObject* o : crowd) Tween::moveTo(*o, {.y = 1, .time = 0.5f});
    }
    void shrunk() { ++shrinks; }
    const HandlerTableBase* handlers() const override {
        static const HandlerTable<Chainer> table(
            {{"Slid", &Chainer::slid}, {"Shrunk", &Chainer::shrunk}});
        return &table;
    }
    // Filled by the test before the slide ends; its size decides how many tweens slid() starts at
    // once.
    std::vector<GameObject*> crowd;
    int slides = 0;
    int shrinks = 0;
};

class TweenSystemTest : public ::testing::Test {
protected:
    TweenSystemTest() { engine.addSystem(std::make_unique<TweenSystem>(engine)); }
    // Checked after each test that uses this fixture, including those with refused arguments or a
    // lost completion target. Such cases must be logged without counting as contract errors.
    ~TweenSystemTest() override { EXPECT_EQ(engine.log().contractErrors(), 0); }

    TweenSystem& tweens() { return *engine.system<TweenSystem>(); }

    Engine engine;
    // Must stay declared after engine, since members are initialised in order and this one is
    // created by the engine.
    GameObject& panel = engine.createObject("Panel");
};

TEST_F(TweenSystemTest, MoveToWaitsOutItsDelayThenArrivesAtItsEndTime) {
    panel.transform().setPosition({1, 2, 7});
    Tween::moveTo(panel, {.x = 11, .y = 4, .time = 1, .delay = 0.5f, .ease = "linear"});
    EXPECT_TRUE(Tween::isTweening(panel));

    engine.runFor(0.25);
    EXPECT_EQ(panel.transform().position().x, 1);  // still waiting

    // The start is read when the delay ends, so a move made during the wait is kept.
    panel.transform().setPosition({3, 2, 7});
    // The wait of 0.5 s is now over. From here x runs from 3 to 11 and y from 2 to 4, so half a
    // second later they stand at 7 and 3.
    engine.runFor(0.25);
    EXPECT_NEAR(panel.transform().position().x, 3, kNear);  // begins from there
    engine.runFor(0.5);
    EXPECT_NEAR(panel.transform().position().x, 7, 0.01f);
    EXPECT_NEAR(panel.transform().position().y, 3, 0.01f);

    // Changes z in the middle of the run; the 9 must survive to the end, which shows that the
    // tween leaves an axis it was not given alone.
    panel.transform().setPosition({panel.transform().position().x, 3, 9});  // z is not tweened
    engine.runFor(0.5 - Engine::kVirtualFrame);
    EXPECT_TRUE(Tween::isTweening(panel));
    engine.runFor(Engine::kVirtualFrame);
    EXPECT_FALSE(Tween::isTweening(panel));
    const glm::vec3 p = panel.transform().position();
    EXPECT_EQ(p.x, 11);
    EXPECT_EQ(p.y, 4);
    EXPECT_EQ(p.z, 9);
}

TEST_F(TweenSystemTest, DefaultsAreOneSecondOutExpoWithNoDelay) {
    Tween::moveTo(panel, {.x = 10});
    engine.runFor(0.25);
    // A quarter of the default second on the out-expo curve gives 1 - 2^-2.5, about 0.823, so x is
    // near 8.23; a linear default would stand at 2.5.
    EXPECT_NEAR(panel.transform().position().x, 10 * (1 - std::pow(2.0f, -2.5f)), 0.01f);
    engine.runFor(0.75);
    EXPECT_EQ(panel.transform().position().x, 10);
    EXPECT_FALSE(Tween::isTweening(panel));
}

TEST_F(TweenSystemTest, LocalAndWorldSpaceAreDistinct) {
    GameObject& parent = engine.createObject("Group");
    parent.transform().setPosition({100, 0, 0});
    parent.transform().setLocalScale({2, 2, 2});
    panel.transform().setParent(&parent.transform(), false);
    GameObject& other = engine.createObject("Other");
    other.transform().setParent(&parent.transform(), false);

    Tween::moveTo(panel, {.x = 1, .time = 0.5f, .isLocal = true});
    Tween::moveTo(other, {.x = 1, .time = 0.5f});
    Tween::scaleTo(other, {.value = glm::vec3(3), .time = 0.5f});
    engine.runFor(0.5);
    EXPECT_NEAR(panel.transform().localPosition().x, 1, kNear);
    // The parent's scale applies to the local offset: 100 + 2 * 1 = 102.
    EXPECT_NEAR(panel.transform().position().x, 102, kNear);
    // Without isLocal the same x = 1 is a world position, although the parent stands at 100.
    EXPECT_NEAR(other.transform().position().x, 1, kNear);
    EXPECT_NEAR(other.transform().localScale().x, 3, kNear);  // scale is always local
}

TEST_F(TweenSystemTest, FromTweensJumpAtOnceAndReturnToWhatTheObjectHad) {
    panel.transform().setLocalPosition({0, 1, 0});
    panel.transform().setLocalScale({2, 4, 1});
    auto& own = panel.addComponent<Faded>();
    GameObject& child = engine.createObject("Label");
    child.transform().setParent(&panel.transform(), false);
    auto& childFade = child.addComponent<Faded>();
    childFade.a = 0.8f;

    // A pressed button's feedback: shrink, dim and drop a little, then come back.
    Tween::scaleFrom(panel, {.x = 1.6f, .y = 3.2f, .z = 0.5f, .time = 0.5f});
    Tween::fadeFrom(panel, {.alpha = 0.5f, .time = 0.5f});
    Tween::moveFrom(panel, {.y = 0.9f, .time = 0.5f, .isLocal = true});
    // No frame has run yet, so the From calls themselves must have applied these values. Waiting
    // for the next frame would show the old look for a moment.
    EXPECT_EQ(panel.transform().localScale(), glm::vec3(1.6f, 3.2f, 0.5f));
    EXPECT_EQ(own.a, 0.5f);
    EXPECT_EQ(childFade.a, 0.5f);
    EXPECT_EQ(panel.transform().localPosition().y, 0.9f);

    engine.runFor(0.5);
    EXPECT_EQ(panel.transform().localScale(), glm::vec3(2, 4, 1));
    EXPECT_EQ(own.a, 1.0f);
    EXPECT_EQ(childFade.a, 0.8f);  // each faded part returns to its own opacity
    EXPECT_EQ(panel.transform().localPosition().y, 1.0f);
}

TEST_F(TweenSystemTest, FadeReachesChildrenUnlessTold) {
    auto& own = panel.addComponent<Faded>();
    GameObject& child = engine.createObject("Label");
    child.transform().setParent(&panel.transform(), false);
    auto& childFade = child.addComponent<Faded>();

    // Linear, so half the time leaves the panel's alpha at 0.5, while the child must not have
    // moved from 1.
    Tween::fadeTo(panel, {.alpha = 0, .time = 0.5f, .ease = "linear", .includeChildren = false});
    engine.runFor(0.25);
    EXPECT_NEAR(own.a, 0.5f, 0.02f);
    EXPECT_EQ(childFade.a, 1.0f);
    // The parts start from different alphas, about 0.5 and 1, and must still both arrive at 0.2.
    Tween::fadeTo(panel, {.alpha = 0.2f, .time = 0.5f});  // replaces the first fade
    engine.runFor(0.5);
    EXPECT_NEAR(own.a, 0.2f, kNear);
    EXPECT_NEAR(childFade.a, 0.2f, kNear);
}

TEST_F(TweenSystemTest, RotationsAreEulerDegreesTakingTheShortWay) {
    panel.transform().setEulerAngles({0, 350, 0});
    Tween::rotateTo(panel, {.y = 10, .time = 1, .ease = "linear"});
    engine.runFor(0.5);
    const float y = panel.transform().eulerAngles().y;
    // Halfway along the 20 degrees from 350 to 10 the angle may read as just above 0 or just below
    // 360. The smaller of y and 360 - y is the distance from 0 in both cases; the long way round
    // would give about 180.
    EXPECT_LT(std::min(y, 360 - y), 0.5f) << y;  // through 0, not through 180
    engine.runFor(0.5);
    EXPECT_NEAR(panel.transform().eulerAngles().y, 10, kNear);

    // Only x is given, so it jumps to 90 and returns to 0 while y must come back as the 10 left by
    // the first tween.
    Tween::rotateFrom(panel, {.x = 90, .time = 1});
    EXPECT_NEAR(panel.transform().eulerAngles().x, 90, 0.01f);
    engine.runFor(1);
    EXPECT_NEAR(panel.transform().eulerAngles().x, 0, 0.01f);
    EXPECT_NEAR(panel.transform().eulerAngles().y, 10, 0.01f);
}

TEST_F(TweenSystemTest, LoopRestartsAndPingPongTurnsBack) {
    GameObject& looped = engine.createObject("Arrow");
    auto& loopReceiver = looped.addComponent<Receiver>();
    auto& pongReceiver = panel.addComponent<Receiver>();
    Tween::moveTo(
        looped,
        {.x = 10, .time = 1, .ease = "linear", .loopType = LoopType::Loop, .onComplete = "Done"});
    Tween::moveTo(panel, {.x = 10,
                          .time = 1,
                          .ease = "linear",
                          .loopType = LoopType::PingPong,
                          .onComplete = "Done"});
    // Both tweens share a clock and differ in the cycles after the first. At 1.25 s the loop is a
    // quarter into its second run, at 2.5, while the ping-pong is a quarter of the way back, at
    // 7.5. At 2.0 s the loop has jumped back to its start and the ping-pong has returned there.
    // Each leg of a ping-pong counts as a cycle.
    const struct {
        double at;
        float loop, pong;
        int cycles;
    } table[] = {
        {0.5, 5, 5, 0}, {1.25, 2.5, 7.5, 1}, {2.0, 0, 0, 2}, {2.5, 5, 5, 2}, {3.75, 7.5, 2.5, 3},
    };
    double now = 0;
    for (const auto& row : table) {
        // The times in the table are absolute, so each step runs just the difference, which
        // requires the rows to be in rising order.
        engine.runFor(row.at - now);
        now = row.at;
        EXPECT_NEAR(looped.transform().position().x, row.loop, 0.01f) << row.at;
        EXPECT_NEAR(panel.transform().position().x, row.pong, 0.01f) << row.at;
        EXPECT_EQ(loopReceiver.calls, row.cycles) << row.at;  // once per cycle
        EXPECT_EQ(pongReceiver.calls, row.cycles) << row.at;
    }
    EXPECT_TRUE(Tween::isTweening(looped));
    Tween::stopAll(looped);
    EXPECT_FALSE(Tween::isTweening(looped));
}

TEST_F(TweenSystemTest, AHandlerMayChainTheNextTweenWhileThePoolGrows) {
    auto& chainer = panel.addComponent<Chainer>();
    // More tweens than the pool reserves, so starting them all from slid() forces it to grow. A
    // reference into the pool held across the handler call would then dangle.
    for (std::size_t i = 0; i < TweenSystem::kReservedTweens + 50; ++i) {
        chainer.crowd.push_back(&engine.createObject("Crowd"));
    }
    Tween::moveTo(panel, {.x = 5, .time = 0.5f, .onComplete = "Slid"});
    engine.runFor(0.5);
    EXPECT_EQ(chainer.slides, 1);
    // The chained tween starts with the next frame, so it ends a full 0.5 s later.
    EXPECT_EQ(panel.transform().localScale().x, 1);
    engine.runFor(0.5 - Engine::kVirtualFrame);
    EXPECT_EQ(chainer.shrinks, 0);
    // The shrink takes 30 frames in a straight line; after 29 of them 1/30 of the scale is left.
    EXPECT_NEAR(panel.transform().localScale().x, 1.0f / 30, kNear);
    engine.runFor(Engine::kVirtualFrame);
    EXPECT_EQ(chainer.shrinks, 1);
    EXPECT_EQ(panel.transform().localScale().x, 0);
    EXPECT_EQ(chainer.crowd.back()->transform().position().y, 1);
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenSystemTest, CompletionHandlerIsCalledOnceByNameOnItsTarget) {
    GameObject& button = engine.createObject("Close");
    auto& receiver = button.addComponent<Receiver>();
    Tween::moveTo(panel, {.y = 30,
                          .time = 0.5f,
                          .onComplete = "Done",
                          .onCompleteTarget = &button,
                          .onCompleteParams = 7});
    // One frame before the end the handler must not have been called; the next frame calls it, and
    // a further second must not call it again.
    engine.runFor(0.5 - Engine::kVirtualFrame);
    EXPECT_EQ(receiver.calls, 0);
    engine.runFor(Engine::kVirtualFrame);
    EXPECT_EQ(receiver.calls, 1);
    EXPECT_EQ(receiver.last, MessageArg(7));
    EXPECT_NEAR(panel.transform().position().y, 30, kNear);
    engine.runFor(1);
    EXPECT_EQ(receiver.calls, 1);

    // The default target is the tweened object itself; the tween is over when it hears.
    auto& own = panel.addComponent<Receiver>();
    Tween::scaleTo(panel, {.x = 2, .time = 0.2f, .onComplete = "Done"});
    engine.runFor(0.2);
    EXPECT_EQ(own.calls, 1);
    EXPECT_FALSE(own.stillTweeningInHandler);
}

TEST_F(TweenSystemTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    GameObject& pauseScreen = engine.createObject("pauseScreen");
    Tween::moveTo(panel, {.x = 10, .time = 1, .ease = "linear"});
    // Its wait and its move add up to 1.5 s, the same as the 0.25 s before the pause plus the 1.25
    // s during it. It can finish on time only if the delay ignores the time scale too.
    Tween::moveTo(pauseScreen, {.y = 5, .time = 1, .delay = 0.5f, .ignoreTimeScale = true});
    engine.runFor(0.25);
    engine.setTimeScale(0);
    engine.runFor(1.25);
    // Still where the first 0.25 s of game time brought it.
    EXPECT_NEAR(panel.transform().position().x, 2.5f, 0.01f);
    EXPECT_TRUE(Tween::isTweening(panel));
    EXPECT_EQ(pauseScreen.transform().position().y, 5);
    EXPECT_FALSE(Tween::isTweening(pauseScreen));

    engine.setTimeScale(0.5f);  // half speed: the remaining 0.75 s of game time take 1.5 s
    engine.runFor(1.5 - Engine::kVirtualFrame);
    EXPECT_TRUE(Tween::isTweening(panel));
    engine.runFor(Engine::kVirtualFrame);
    EXPECT_EQ(panel.transform().position().x, 10);
}

TEST_F(TweenSystemTest, StopAllLeavesTheObjectWhereItStandsWithoutHandlers) {
    auto& receiver = panel.addComponent<Receiver>();
    GameObject& other = engine.createObject("Other");
    Tween::moveTo(panel, {.x = 10, .time = 1, .ease = "linear", .onComplete = "Done"});
    // Still in its delay when stopAll is called, so the test also covers tweens that have not
    // begun to move.
    Tween::scaleTo(panel, {.x = 3, .time = 1, .delay = 2, .onComplete = "Done"});
    Tween::moveTo(other, {.x = 10, .time = 1});
    engine.runFor(0.5);
    Tween::stopAll(panel);
    EXPECT_FALSE(Tween::isTweening(panel));
    EXPECT_TRUE(Tween::isTweening(other));
    // Long enough to pass 3 s, when the delayed scale would have ended and called Done.
    engine.runFor(3);
    EXPECT_NEAR(panel.transform().position().x, 5, 0.01f);
    EXPECT_EQ(panel.transform().localScale().x, 1);
    EXPECT_EQ(receiver.calls, 0);
}

TEST_F(TweenSystemTest, NewerTweenOfTheSameKindReplacesTheOlderWhenItStarts) {
    // A coin flash: grow for 0.25 s, but the shrink that starts at 0.15 s takes over.
    auto& receiver = panel.addComponent<Receiver>();
    panel.transform().setLocalScale(glm::vec3(0));
    Tween::scaleTo(
        panel,
        {.x = 0.1f, .y = 0.1f, .time = 0.25f, .ease = "easeInOutElastic", .onComplete = "Done"});
    // Takes over at 0.15 s and ends at 0.3 s. The grow would have completed at 0.25 s, within the
    // run below, so a count of zero shows it was really dropped.
    Tween::scaleTo(panel, {.x = 0, .y = 0, .time = 0.15f, .delay = 0.15f});
    Tween::moveTo(panel, {.x = 1, .time = 0.5f});  // another kind runs on undisturbed
    engine.runFor(0.3);
    EXPECT_EQ(panel.transform().localScale().x, 0);
    EXPECT_EQ(receiver.calls, 0);  // the replaced tween never completes
    engine.runFor(0.2);
    EXPECT_EQ(panel.transform().position().x, 1);

    // The same tween started again while it runs (say, every frame) does not restart it.
    Tween::moveTo(panel, {.x = 5, .time = 0.5f, .ease = "linear"});
    // Thirty frames are exactly the 0.5 s of the tween. If each call began it afresh from the
    // current place, x would still be short of 5 at the end.
    for (int i = 0; i < 30; ++i) {
        Tween::moveTo(panel, {.x = 5, .time = 0.5f, .ease = "linear"});
        engine.frame(Engine::kVirtualFrame);
    }
    EXPECT_EQ(panel.transform().position().x, 5);
}

TEST_F(TweenSystemTest, ZeroTimeTweensLandInTheFrameThatStartsThem) {
    Tween::scaleTo(panel, {.value = glm::vec3(0), .time = 0});
    // A single frame is all it gets, so both the start and the landing must happen inside it.
    engine.frame(Engine::kVirtualFrame);
    EXPECT_EQ(panel.transform().localScale(), glm::vec3(0));
    EXPECT_FALSE(Tween::isTweening(panel));
}

TEST_F(TweenSystemTest, TweensOfDestroyedObjectsVanishSilently) {
    GameObject& popup = engine.createObject("Popup");
    GameObject& button = engine.createObject("Close");
    auto& receiver = button.addComponent<Receiver>();
    Tween::moveTo(popup,
                  {.y = 30, .time = 0.5f, .onComplete = "Done", .onCompleteTarget = &button});
    engine.runFor(0.25);
    engine.destroy(popup);
    // Runs well past the 0.5 s end, so a tween that outlived its popup would have had time to call
    // the button's handler.
    engine.runFor(1);
    EXPECT_EQ(receiver.calls, 0);
    EXPECT_EQ(tweens().activeCount(), 0u);

    // A handler whose target went away is skipped with a line, not a crash.
    GameObject& gone = engine.createObject("Gone");
    Tween::moveTo(panel, {.x = 1, .time = 0.5f, .onComplete = "Done", .onCompleteTarget = &gone});
    // Destroyed after the tween was given its address and before the tween ends, so the target has
    // to be checked again at completion.
    engine.destroy(gone);
    engine.runFor(0.5);
    EXPECT_TRUE(engine.log().contains("Tween completion \"Done\" skipped"));
    // Losing the target costs the call but not the move.
    EXPECT_EQ(panel.transform().position().x, 1);
}

TEST_F(TweenSystemTest, InactiveObjectsWaitAndResume) {
    GameObject& group = engine.createObject("Group");
    panel.transform().setParent(&group.transform());
    Tween::moveTo(panel, {.x = 10, .time = 1, .ease = "linear"});
    engine.runFor(0.5);
    // The parent is switched off, not the panel itself, so the tween must heed the state of the
    // whole chain above its object.
    group.setActive(false);
    // Ten times what the tween still needs; if its clock ran on while inactive, x would be 10
    // already.
    engine.runFor(5);
    EXPECT_NEAR(panel.transform().position().x, 5, 0.01f);
    group.setActive(true);
    engine.runFor(0.5);
    EXPECT_EQ(panel.transform().position().x, 10);
}

TEST_F(TweenSystemTest, BadArgsAreLoggedAndChangeNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    panel.transform().setPosition({1, 1, 1});
    const struct {
        TweenArgs args;
        const char* line;
    } table[] = {
        {{.x = 5, .time = nan}, "refused: time nan"},
        {{.x = 5, .time = -1}, "refused: time -1"},
        {{.x = 5, .delay = nan}, "refused: delay nan"},
        {{.x = nan}, "refused: a target value is not a number"},
        {{.value = glm::vec3(0, nan, 0)}, "refused: a target value is not a number"},
        {{.time = 1}, "refused: no axis given"},
    };
    for (const auto& row : table) {
        // A moveFrom applies its value at once, so a bad one that slipped through would show in
        // the position without a frame being run.
        Tween::moveFrom(panel, row.args);
        EXPECT_TRUE(engine.log().contains(row.line)) << row.line;
        EXPECT_FALSE(Tween::isTweening(panel)) << row.line;
        EXPECT_EQ(panel.transform().position(), glm::vec3(1, 1, 1)) << row.line;
    }
    Tween::fadeTo(panel, {.alpha = nan});
    EXPECT_TRUE(engine.log().contains("Tween fadeTo on \"Panel\" refused: alpha is not a number"));

    // An unknown ease is not refused: it logs and runs linear.
    Tween::moveTo(panel, {.x = 3, .time = 1, .ease = "easeOutWobble"});
    EXPECT_TRUE(engine.log().contains("\"easeOutWobble\" is not a known ease"));
    engine.runFor(0.5);
    // Linear puts x halfway from 1 to 3. The default out-expo would already stand near 2.94, so
    // this tells the two apart.
    EXPECT_NEAR(panel.transform().position().x, 2, 0.01f);
}

// Builds its own engine without a TweenSystem and stays out of the fixture, whose destructor
// expects no contract errors. The move and the isTweening query must both survive the lack of a
// system, and together they leave two errors in the log.
TEST(TweenWithoutSystem, IsAContractErrorThatNamesTheFix) {
    Engine engine;
    GameObject& panel = engine.createObject("Panel");
    Tween::moveTo(panel, {.x = 1});
    EXPECT_FALSE(Tween::isTweening(panel));
    EXPECT_EQ(engine.log().contractErrors(), 2);
    EXPECT_TRUE(engine.log().contains("add one with engine.addSystem"));
}

}  // namespace
}  // namespace lr
