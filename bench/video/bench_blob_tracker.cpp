// Prints what finding the largest colour blob costs at the webcam pointer's 320 x 240, on
// pictures of three kinds: none of the colour, one large patch, and a speckle of small ones
// (the worst case: many blobs to fill). The webcam pointer tracks once a physics step, 50
// times a second, so the budget is a small part of 20 ms. Figures are medians over rounds.
//
// Usage: bench_blob_tracker

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/video/colour_blob_tracker.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kRounds = 15;
constexpr int kFramesPerRound = 200;

lr::VideoFrame picture(bool (*red)(int x, int y)) {
    lr::VideoFrame f{kWidth, kHeight, {}};
    f.rgb.reserve(static_cast<std::size_t>(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool r = red(x, y);
            f.rgb.push_back(r ? 220 : 60);
            f.rgb.push_back(r ? 30 : 120);
            f.rgb.push_back(r ? 30 : 60);
        }
    }
    return f;
}

double microsecondsPerFrame(lr::ColourBlobTracker& tracker, const lr::VideoFrame& frame) {
    std::vector<double> rounds;
    int found = 0;
    for (int r = 0; r < kRounds; ++r) {
        const auto start = Clock::now();
        for (int i = 0; i < kFramesPerRound; ++i) found += tracker.largest(frame) ? 1 : 0;
        const std::chrono::duration<double, std::micro> took = Clock::now() - start;
        rounds.push_back(took.count() / kFramesPerRound);
    }
    std::nth_element(rounds.begin(), rounds.begin() + kRounds / 2, rounds.end());
    if (found < 0) std::puts("");  // keeps the calls from being optimised away
    return rounds[kRounds / 2];
}

}  // namespace

int main() {
    lr::ColourBlobTracker tracker;
    const struct {
        const char* name;
        lr::VideoFrame frame;
    } cases[] = {
        {"no red", picture([](int, int) { return false; })},
        {"one 100x80 patch",
         picture([](int x, int y) { return x >= 100 && x < 200 && y >= 80 && y < 160; })},
        {"a speckle of 1-pixel blobs", picture([](int x, int y) { return (x + y) % 2 == 0; })},
    };
    std::printf("colour-blob tracker at %dx%d, median of %d rounds of %d frames\n", kWidth, kHeight,
                kRounds, kFramesPerRound);
    for (const auto& c : cases)
        std::printf("  %-28s %8.1f us a frame\n", c.name, microsecondsPerFrame(tracker, c.frame));
    return 0;
}
