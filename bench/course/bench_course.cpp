// The headless straight endless course as the game rides it with --scene StraightCourse
// --autoplay: the same systems, the course scene, the straight-track autopilot. Prints game
// seconds per wall second over the whole ride, the mean frame, the heap allocations per frame
// after the first minute (Bullet's own included), and how far the ride went.
// Usage: bench_course [game seconds, default 600] [seed, default 7]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/common/allocation_counter.h"
#include "content/content_registry.h"
#include "content/scenes/straight_course_scene.h"
#include "course/course_record.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/render/null_renderer.h"
#include "platform/store/key_value_store.h"
#include "platform/store/store_system.h"
#include "platform/ui/interface_system.h"

namespace {

long heapAllocations() {
    return lr::bench::allocations.load() +
           static_cast<long>(lr::PhysicsWorld::bulletHeapAllocations());
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const double gameSeconds = argc > 1 ? std::atof(argv[1]) : 600.0;
    const auto seed = static_cast<std::uint64_t>(argc > 2 ? std::atoll(argv[2]) : 7);
    std::string dir = (fs::temp_directory_path() / "lr-bench-course-XXXXXX").string();
    if (!mkdtemp(dir.data())) return 1;
    {
        lr::Engine engine;
        engine.random().setSeed(seed);
        engine.addSystem(std::make_unique<lr::Input>());
        engine.addSystem(std::make_unique<lr::StoreSystem>(
            std::make_unique<lr::KeyValueStore>(lr::KeyValueStore::fileIn(dir), engine.log())));
        engine.addSystem(std::make_unique<lr::AudioSystem>(engine, lr::AudioDevice::None));
        engine.addSystem(std::make_unique<lr::NullRenderer>(engine)).setKeepsBooks(false);
        engine.addSystem(std::make_unique<lr::InterfaceSystem>(engine));
        lr::ContentConfig config;
        config.autoplay = true;
        lr::registerContent(engine, config);
        engine.loadScene(lr::kStraightCourseSceneName);

        using Clock = std::chrono::steady_clock;
        const long frames = static_cast<long>(gameSeconds / lr::Engine::kVirtualFrame + 0.5);
        const long warmFrames = static_cast<long>(60.0 / lr::Engine::kVirtualFrame);
        long allocationsAfterWarmUp = 0;
        const auto start = Clock::now();
        for (long i = 0; i < frames; ++i) {
            if (i == warmFrames) allocationsAfterWarmUp = heapAllocations();
            engine.frame(lr::Engine::kVirtualFrame);
        }
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        const long allocations = heapAllocations() - allocationsAfterWarmUp;
        std::printf("game seconds: %.0f, wall seconds: %.2f, game seconds per wall second: %.0f\n",
                    gameSeconds, wall, gameSeconds / wall);
        std::printf("mean frame: %.1f us\n", wall / static_cast<double>(frames) * 1e6);
        if (frames > warmFrames) {
            std::printf(
                "heap allocations per frame after the first minute: %.3f (%ld in %ld frames)\n",
                static_cast<double>(allocations) / static_cast<double>(frames - warmFrames),
                allocations, frames - warmFrames);
        }
        // Where the ride crashed, so an unfair spot of the course can be found and ridden again.
        for (const std::string& line : engine.log().lines()) {
            if (line.find("StraightCourse: crash") != std::string::npos)
                std::printf("%s\n", line.c_str());
        }
        const lr::CourseRecord& course = lr::CourseRecord::last();
        std::printf("ride: distance %d, coins %d, crashes %d, continues %d, ended %s\n",
                    course.distance, course.coins, course.crashes, course.continues,
                    course.ended ? "yes" : "no");
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
