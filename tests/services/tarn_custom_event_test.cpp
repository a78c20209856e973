#include "services/tarn_custom_event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/core/engine.h"

namespace lr {
namespace {

// Raised with none, one and many handlers, while another thread keeps adding and removing
// its own: every handler of the test's is called exactly once per raise, with the object.
TEST(TarnCustomEvent, RaisesReachTheirHandlersWhileAnotherThreadAddsAndRemoves) {
    Engine engine;
    GameObject& object = engine.createObject("Thing");
    const std::size_t before = TarnCustomEvent::handlerCount();
    std::atomic<bool> stop{false};
    std::atomic<int> churned{0};
    std::thread churn([&] {
        while (!stop) {
            const auto id = TarnCustomEvent::addHandler([&](GameObject*) { ++churned; });
            TarnCustomEvent::removeHandler(id);
        }
    });
    for (const int handlers : {0, 1, 8}) {
        SCOPED_TRACE(handlers);
        std::vector<int> calls(static_cast<std::size_t>(handlers), 0);
        std::vector<TarnCustomEvent::HandlerId> ids;
        for (int i = 0; i < handlers; ++i) {
            ids.push_back(TarnCustomEvent::addHandler([&calls, i, &object](GameObject* got) {
                EXPECT_EQ(got, &object);
                ++calls[static_cast<std::size_t>(i)];
            }));
        }
        for (int raise = 0; raise < 2000; ++raise) TarnCustomEvent::raise(&object);
        for (const int c : calls) EXPECT_EQ(c, 2000);
        for (const auto id : ids) TarnCustomEvent::removeHandler(id);
        TarnCustomEvent::removeHandler(ids.empty() ? 0 : ids.front());  // gone already
    }
    stop = true;
    churn.join();
    EXPECT_EQ(TarnCustomEvent::handlerCount(), before);
}

}  // namespace
}  // namespace lr
