// Prints the cost of one frame of an empty scene with 1,000 updating components, per
// component call, and the heap allocations a frame makes once it is going; then the time to
// destroy scenes of 5,000, 10,000 and 20,000 objects, which grows with their size alone when
// a destroyed component is forgotten in constant time.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench/common/allocation_counter.h"
#include "platform/core/engine.h"

namespace {

class Spinner : public lr::Component {
public:
    void fixedUpdate() override { angle_ += 0.5f; }
    void update() override { angle_ += time().deltaTime; }
    void lateUpdate() override { angle_ *= 0.999f; }

private:
    float angle_ = 0;
};

/// Milliseconds to destroy `objects` objects of two components each and flush them.
double teardownMs(int objects) {
    lr::Engine engine;
    std::vector<lr::GameObject*> made;
    made.reserve(static_cast<std::size_t>(objects));
    for (int i = 0; i < objects; ++i) {
        lr::GameObject& o = engine.createObject("prop");
        o.addComponent<Spinner>();
        o.addComponent<Spinner>();
        made.push_back(&o);
    }
    engine.frame(lr::Engine::kVirtualFrame);
    const auto t0 = std::chrono::steady_clock::now();
    for (lr::GameObject* o : made) engine.destroy(*o);
    engine.frame(lr::Engine::kVirtualFrame);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
        .count();
}

void printTeardowns() {
    for (int objects : {5000, 10000, 20000}) {
        double best = 1e30;
        for (int run = 0; run < 3; ++run) best = std::min(best, teardownMs(objects));
        std::printf("destroying %d objects of 2 components and flushing: %.2f ms (best of 3)\n",
                    objects, best);
    }
}

}  // namespace

int main() {
    constexpr int kComponents = 1000;
    constexpr int kFrames = 6000;
    lr::Engine engine;
    for (int i = 0; i < kComponents; ++i) engine.createObject("spinner").addComponent<Spinner>();
    engine.runFor(1.0);  // warm up: starts, first steps

    std::vector<double> perFrame;
    perFrame.reserve(kFrames);
    const long allocationsBefore = lr::bench::allocations.load();
    for (int f = 0; f < kFrames; ++f) {
        const auto t0 = std::chrono::steady_clock::now();
        engine.frame(lr::Engine::kVirtualFrame);
        perFrame.push_back(
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    const long allocations = lr::bench::allocations.load() - allocationsBefore;
    std::sort(perFrame.begin(), perFrame.end());
    const double median = perFrame[perFrame.size() / 2];
    // A 60 Hz frame has 0.833 fixed steps on average, plus update and lateUpdate.
    const double callsPerFrame = kComponents * (2.0 + 50.0 / 60.0);
    std::printf(
        "core frame, %d components: median %.1f us, p99 %.1f us, %.2f ns per component call\n",
        kComponents, median / 1000.0, perFrame[perFrame.size() * 99 / 100] / 1000.0,
        median / callsPerFrame);
    std::printf("heap allocations per frame after warm-up: %.3f\n",
                static_cast<double>(allocations) / kFrames);
    printTeardowns();
    return 0;
}
