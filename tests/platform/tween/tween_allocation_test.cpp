#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/common/allocation_counter.h"
#include "platform/core/alpha_target.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handler_table.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_system.h"

// Counts every allocation of this test program, so the test can tell whether running tweens
// allocate. Only the difference across the watched calls is read.

namespace lr {
namespace {

class Blinker : public Component, public AlphaTarget {
public:
    float alpha() const override { return a; }
    void setAlpha(float value) override { a = value; }
    void ACompletionHandlerWithALongName() { ++cycles; }
    const HandlerTableBase* handlers() const override {
        static const HandlerTable<Blinker> table(
            {{"ACompletionHandlerWithALongName", &Blinker::ACompletionHandlerWithALongName}});
        return &table;
    }
    float a = 1.0f;
    int cycles = 0;
};

// Starting a tween may allocate (its args carry strings); running one must not.
TEST(TweenAllocation, RunningTweensAllocateNothingPerFrame) {
    Engine engine;
    TweenSystem& tweens = engine.addSystem(std::make_unique<TweenSystem>(engine));
    std::vector<GameObject*> buttons;
    std::vector<Blinker*> blinkers;
    for (int i = 0; i < 40; ++i) {
        GameObject& o = engine.createObject("Button" + std::to_string(i));
        buttons.push_back(&o);
        blinkers.push_back(&o.addComponent<Blinker>());
        Tween::scaleTo(o, {.value = glm::vec3(0.9f),
                           .time = 0.5f,
                           .ease = "easeOutElasticOrlin",
                           .loopType = LoopType::PingPong,
                           .onComplete = "ACompletionHandlerWithALongName"});
        Tween::moveTo(o, {.x = 5,
                          .time = 0.7f,
                          .loopType = LoopType::Loop,
                          .onComplete = "ACompletionHandlerWithALongName"});
        Tween::fadeTo(o, {.alpha = 0, .time = 0.3f, .loopType = LoopType::PingPong});
        Tween::rotateTo(o, {.y = 90, .time = 60, .ignoreTimeScale = true});
    }
    engine.runFor(1);  // warm up: handler tables and the handler-name buffer

    long before = lr::bench::allocations.load();
    engine.runFor(2);
    const long withTweens = lr::bench::allocations.load() - before;
    EXPECT_EQ(tweens.activeCount(), 160u);
    EXPECT_GT(blinkers[0]->cycles, 5);

    // The same scene with its tweens stopped: whatever the engine itself allocates per frame.
    for (GameObject* o : buttons) Tween::stopAll(*o);
    before = lr::bench::allocations.load();
    engine.runFor(2);
    const long withoutTweens = lr::bench::allocations.load() - before;
    EXPECT_EQ(withTweens, withoutTweens);
}

}  // namespace
}  // namespace lr
