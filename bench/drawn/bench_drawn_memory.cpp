// Resident memory of the drawn game over menu-to-run cycles: each cycle shows Menu, the board
// store and the run (ridden by the autopilot) for a few game seconds each, as a player passing
// through would, and prints the process's resident set after it, with the meshes and textures
// the renderer holds on the GPU. Memory that grows from cycle to cycle is something a scene
// left behind. Run under xvfb-run -a -s "-screen 0 1920x1280x24".
// Usage: bench_drawn_memory [cycles, default 20] [window, default 1280x720]
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "content/content_registry.h"
#include "content/scenes/run_scene.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/window.h"
#include "platform/store/key_value_store.h"
#include "platform/store/store_system.h"
#include "platform/ui/interface_system.h"

namespace {

namespace fs = std::filesystem;

struct Stop {
    const char* scene;
    double seconds;
};

// Long enough for each screen's opening to play and the run to lay its first stretch ahead.
const Stop kCycle[] = {{"Menu", 3}, {"Upgrade", 3}, {lr::kRunSceneName, 10}};

double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const int cycles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    int width = 1280, height = 720;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "bench_drawn_memory: window must be WxH, not %s\n", argv[2]);
        return 2;
    }
    std::string dir = (fs::temp_directory_path() / "lr-bench-memory-XXXXXX").string();
    if (!mkdtemp(dir.data())) return 1;
    int status = 0;
    {
        lr::Log log;
        lr::WindowDef def;
        def.width = width;
        def.height = height;
        def.vsync = false;
        std::unique_ptr<lr::Window> window = lr::Window::open(def, log);
        if (!window) {
            std::fprintf(stderr, "bench_drawn_memory: no window (run under xvfb-run -a)\n");
            return 1;
        }
        lr::Engine engine;
        engine.random().setSeed(7);
        engine.addSystem(std::make_unique<lr::Input>()).setScreenSize({width, height});
        engine.addSystem(std::make_unique<lr::StoreSystem>(
            std::make_unique<lr::KeyValueStore>(lr::KeyValueStore::fileIn(dir), engine.log())));
        engine.addSystem(std::make_unique<lr::AudioSystem>(engine, lr::AudioDevice::None));
        auto& renderer = engine.addSystem(std::make_unique<lr::GlRenderer>(engine, *window));
        auto& ui = engine.addSystem(std::make_unique<lr::InterfaceSystem>(engine));
        ui.setScreenSize({width, height});
        ui.attachWindow(*window);
        lr::ContentConfig config;
        config.autoplay = true;
        lr::registerContent(engine, config);

        std::printf("bench_drawn_memory: %dx%d, %d cycles of Menu, Upgrade and %s\n", width, height,
                    cycles, lr::kRunSceneName);
        std::printf("before the first scene: %.1f MB resident\n", residentMb());
        double first = 0, last = 0;
        for (int cycle = 1; cycle <= cycles; ++cycle) {
            for (const Stop& stop : kCycle) {
                engine.loadScene(stop.scene);
                engine.runFor(stop.seconds);
            }
            last = residentMb();
            if (cycle == 1) first = last;
            std::printf("cycle %2d: %7.1f MB resident, %4zu meshes and %3zu textures on the GPU\n",
                        cycle, last, renderer.uploadedMeshes(), renderer.uploadedTextures());
            std::fflush(stdout);
        }
        std::printf("growth from the first cycle to the last: %+.1f MB\n", last - first);
        if (renderer.glErrors() > 0) status = 1;
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return status;
}
