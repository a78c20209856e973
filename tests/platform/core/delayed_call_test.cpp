/*
 * Schedules handlers by name on a component and counts when they run as the engine's clock moves.
 * The component records game times and ticks, and each test schedules, runs some frames and
 * compares. Delays are met at frame boundaries, so a call may come up to a frame late.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace lr {
namespace {

class Timers : public Component {
public:
    // Names are found through this table, so a handler missing from it can't be scheduled. It is
    // static: built once and shared by all Timers objects.
    const HandlerTableBase* handlers() const override {
        static const HandlerTable<Timers> table({
            {"Speed1", &Timers::Speed1},
            {"Tick", &Timers::Tick},
        });
        return &table;
    }
    void Speed1() { speed1At.push_back(time().time); }
    void Tick() { ++ticks; }

    std::vector<double> speed1At;
    int ticks = 0;
};

struct DelayedCalls : ::testing::Test {
    Engine engine;
    Timers& timers = engine.createObject("timers").addComponent<Timers>();
};

TEST_F(DelayedCalls, RunsAfterItsDelayInGameTime) {
    timers.invoke("Speed1", 0.5f);
    EXPECT_TRUE(timers.isInvoking("Speed1"));
    engine.runFor(0.45);
    EXPECT_TRUE(timers.speed1At.empty());
    engine.runFor(0.1);
    ASSERT_EQ(timers.speed1At.size(), 1u);
    EXPECT_NEAR(timers.speed1At[0], 0.5, 1.0 / 60);
    EXPECT_FALSE(timers.isInvoking("Speed1"));
}

TEST_F(DelayedCalls, SchedulingAgainAddsACallAndCancelRemovesAllOfThatName) {
    timers.invoke("Speed1", 0.2f);
    timers.invoke("Speed1", 0.4f);
    engine.runFor(0.5);
    EXPECT_EQ(timers.speed1At.size(), 2u) << "a second schedule must not replace the first";

    timers.invoke("Speed1", 0.2f);
    timers.invoke("Speed1", 0.3f);
    timers.invoke("Tick", 0.2f);
    // Drops both pending Speed1 calls but not the Tick, so the count stays at the 2 from before.
    timers.cancelInvoke("Speed1");
    EXPECT_FALSE(timers.isInvoking("Speed1"));
    EXPECT_TRUE(timers.isInvoking("Tick"));
    engine.runFor(0.5);
    EXPECT_EQ(timers.speed1At.size(), 2u);
    EXPECT_EQ(timers.ticks, 1);
}

TEST_F(DelayedCalls, RepeatingCallsKeepTheirRate) {
    timers.invokeRepeating("Tick", 0.1f, 0.25f);
    engine.runFor(1.0);  // due at 0.1, 0.35, 0.6, 0.85
    EXPECT_EQ(timers.ticks, 4);
    // Without a name it cancels everything pending; the next Tick would have been due at 1.1 s.
    timers.cancelInvoke();
    engine.runFor(1.0);
    EXPECT_EQ(timers.ticks, 4);
}

TEST_F(DelayedCalls, TimeScaleZeroFreezesThem) {
    timers.invoke("Speed1", 0.2f);
    engine.setTimeScale(0);
    engine.runFor(5.0);
    EXPECT_TRUE(timers.speed1At.empty());
    engine.setTimeScale(1);
    // The full 0.2 s delay was still to go after the freeze.
    engine.runFor(0.25);
    EXPECT_EQ(timers.speed1At.size(), 1u);
}

TEST_F(DelayedCalls, MissingHandlerIsAContractErrorThatNamesTheFix) {
    timers.invoke("Speed4", 1.0f);
    // Reported when it is scheduled, not a second later when the call would be due.
    EXPECT_EQ(engine.log().contractErrors(), 1);
    EXPECT_TRUE(engine.log().contains(
        "Invoke(\"Speed4\"): no handler of that name on Timers; add it to Timers's handler table"));
}

TEST_F(DelayedCalls, DieWithTheirComponent) {
    timers.invoke("Speed1", 0.2f);
    engine.destroy(timers.gameObject());
    engine.runFor(0.5);
    EXPECT_EQ(engine.log().contractErrors(), 0);
    // The pending call must leave the queue along with its component, or it would be run on a
    // destroyed object at 0.2 s.
    EXPECT_EQ(engine.invokes().size(), 0u);
}

}  // namespace
}  // namespace lr
