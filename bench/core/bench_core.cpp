// Prints the cost of one frame of an empty scene with 1,000 updating components, per
// component call, and the heap allocations a frame makes once it is going.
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
    return 0;
}
