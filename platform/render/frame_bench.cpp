/*
 * Times engine frames one by one and boils the times down to median, 99th percentile, mean and
 * worst. run() collects the samples and hands them to summarise(), whose result format() turns
 * into one line of text.
 */
#include "platform/render/frame_bench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "platform/core/engine.h"
#include "platform/render/window.h"

namespace lr {

FrameBench::Result FrameBench::run(Engine& engine, int frames, const Window* window) {
    std::vector<double> ms;
    // A negative count would become a huge size_t; here it reserves nothing and the loop does not
    // run.
    ms.reserve(static_cast<std::size_t>(std::max(frames, 0)));
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < frames; ++i) {
        if (window && window->closeRequested()) break;
        const auto start = Clock::now();
        engine.frame(Engine::kVirtualFrame);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return summarise(std::move(ms));
}

FrameBench::Result FrameBench::summarise(std::vector<double> frameMs) {
    Result r;
    r.frames = static_cast<int>(frameMs.size());
    // Leaves the times at zero and keeps rank() and the mean from working on an empty list.
    if (frameMs.empty()) return r;
    std::sort(frameMs.begin(), frameMs.end());
    // The value at position ceil(p * n), counted from 1: of 10 frames the median is the 5th
    // fastest and p99 the 10th. The clamp keeps the position within the list.
    const auto rank = [&](double p) {
        const auto k = static_cast<std::size_t>(std::ceil(p * static_cast<double>(frameMs.size())));
        return frameMs[std::clamp<std::size_t>(k, 1, frameMs.size()) - 1];
    };
    r.medianMs = rank(0.5);
    r.p99Ms = rank(0.99);
    r.meanMs =
        std::accumulate(frameMs.begin(), frameMs.end(), 0.0) / static_cast<double>(frameMs.size());
    r.worstMs = frameMs.back();
    return r;
}

std::string FrameBench::format(const Result& r) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "bench-frames: %d frames, median %.2f ms (%.1f fps), p99 %.2f ms, mean %.2f ms, "
                  "worst %.2f ms",
                  r.frames, r.medianMs, r.medianMs > 0 ? 1000.0 / r.medianMs : 0.0, r.p99Ms,
                  r.meanMs, r.worstMs);
    return line;
}

}  // namespace lr
