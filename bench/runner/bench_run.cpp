// The headless endless run as the game plays it with --autoplay: the same systems, the run
// scene, the autopilot. Prints game seconds per wall second over the run (the scene is
// built before the clock starts), the mean frame, and the heap allocations after the first
// minute: through operator new and Bullet's allocator, and every malloc of any library.
// Usage: bench_run [game seconds, default 600] [seed, default 7]
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <new>
#include <string>

#include "bench/common/allocation_counter.h"
#include "bench/common/malloc_counter.h"
#include "content/content_registry.h"
#include "content/scenes/run_scene.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/render/null_renderer.h"
#include "platform/store/key_value_store.h"
#include "platform/store/store_system.h"
#include "platform/ui/interface_system.h"
#include "runner/player.h"

namespace {

// Seconds of CPU this process has used: on a machine shared with other work the wall clock
// also counts the time others had the cores.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Everything the run takes from the heap: through operator new, and Bullet's own blocks.
long heapAllocations() {
    return lr::bench::allocations.load() +
           static_cast<long>(lr::PhysicsWorld::bulletHeapAllocations());
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const double gameSeconds = argc > 1 ? std::atof(argv[1]) : 600.0;
    const auto seed = static_cast<std::uint64_t>(argc > 2 ? std::atoll(argv[2]) : 7);
    std::string dir = (fs::temp_directory_path() / "lr-bench-run-XXXXXX").string();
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
        engine.loadSceneNow(lr::kRunSceneName);

        using Clock = std::chrono::steady_clock;
        const long frames = static_cast<long>(gameSeconds / lr::Engine::kVirtualFrame + 0.5);
        const long warmFrames = static_cast<long>(60.0 / lr::Engine::kVirtualFrame);
        long allocationsAfterWarmUp = 0;
        long mallocsAfterWarmUp = 0;
        const auto start = Clock::now();
        const double cpuStart = cpuSeconds();
        for (long i = 0; i < frames; ++i) {
            if (i == warmFrames) {
                allocationsAfterWarmUp = heapAllocations();
                mallocsAfterWarmUp = lr::bench::mallocCalls.load();
            }
            engine.frame(lr::Engine::kVirtualFrame);
        }
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        const double cpu = cpuSeconds() - cpuStart;
        const long allocations = heapAllocations() - allocationsAfterWarmUp;
        const long mallocs = lr::bench::mallocCalls.load() - mallocsAfterWarmUp;
        const lr::Player* rider = lr::Player::Mee;
        std::printf("game seconds: %.0f, wall seconds: %.2f, game seconds per wall second: %.0f\n",
                    gameSeconds, wall, gameSeconds / wall);
        std::printf("cpu seconds: %.2f, game seconds per cpu second: %.0f\n", cpu,
                    gameSeconds / cpu);
        std::printf("mean frame: %.1f us\n", wall / static_cast<double>(frames) * 1e6);
        if (frames > warmFrames) {
            std::printf(
                "heap allocations per frame after the first minute: %.3f (%ld in %ld frames)\n",
                static_cast<double>(allocations) / static_cast<double>(frames - warmFrames),
                allocations, frames - warmFrames);
            if (lr::bench::kCountsMalloc) {
                std::printf("malloc calls after the first minute, every library: %ld\n", mallocs);
            }
        }
        if (rider) {
            std::printf("rider: z %.0f, speed %.1f, crashed %s\n", rider->transform().position().z,
                        rider->speed, rider->Iscrashed ? "yes" : "no");
        }
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
