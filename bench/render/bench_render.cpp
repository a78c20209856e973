// Splits the cost of a drawn frame at 1280x720 (run under xvfb-run -a -s "-screen 0
// 1280x720x24"): a bare clear and swap, the sky gradient, the RenderTest scene, and that
// scene with 400 more coins, which must stay one draw (and again with coins of half the sides).
// Each runs 300 frames of the virtual clock after a warm-up and prints frame-time percentiles,
// draws and batches.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "content/art/palette.h"
#include "content/scenes/render_test_scene.h"
#include "platform/core/engine.h"
#include "platform/core/scene_registry.h"
#include "platform/render/camera.h"
#include "platform/render/frame_bench.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/window.h"

namespace {

constexpr int kWarmUpFrames = 30;
constexpr int kFrames = 300;

void cameraOnly(lr::Engine& engine, lr::ClearMode clear) {
    lr::Camera& camera = engine.createObject("Camera").addComponent<lr::Camera>();
    camera.clearMode = clear;
}

void renderTest(lr::Engine& engine) {
    lr::registerRenderTestScene(engine.scenes());
    engine.loadScene(lr::kRenderTestSceneName);
}

void renderTestWithCoins(lr::Engine& engine, int segments) {
    renderTest(engine);
    engine.frame(lr::Engine::kVirtualFrame);  // builds the scene
    auto mesh = lr::MeshBuilder::cylinder(0.35f, 0.08f, segments);
    for (int i = 0; i < 400; ++i) {
        lr::GameObject& coin = engine.createObject("Coin");
        coin.transform().setPosition(
            {static_cast<float>(i % 20) * 0.6f - 6, 0.4f, 3 + static_cast<float>(i / 20) * 1.5f});
        coin.transform().setEulerAngles({90, 0, 0});
        coin.addComponent<lr::MeshRenderer>(mesh,
                                            lr::Palette::material(lr::PaletteColour::CoinGold));
    }
}

void run(lr::Window& window, const char* name, const std::function<void(lr::Engine&)>& build) {
    lr::Engine engine;
    auto& renderer = engine.addSystem(std::make_unique<lr::GlRenderer>(engine, window));
    build(engine);
    engine.runFor(kWarmUpFrames * lr::Engine::kVirtualFrame);
    const lr::FrameBench::Result r = lr::FrameBench::run(engine, kFrames, &window);
    int drawn = 0, batches = 0;
    for (const lr::CameraStats& s : renderer.stats().cameras) {
        drawn += s.drawn;
        batches += s.batches + s.transparent;
    }
    std::printf("%-22s median %6.2f ms  p99 %6.2f ms  (%5.1f fps)  %4d drawn in %3d draws\n", name,
                r.medianMs, r.p99Ms, r.medianMs > 0 ? 1000.0 / r.medianMs : 0.0, drawn, batches);
}

}  // namespace

int main() {
    lr::Log log;
    lr::WindowDef def;
    def.vsync = false;
    std::unique_ptr<lr::Window> window = lr::Window::open(def, log);
    if (!window) {
        std::fprintf(stderr, "bench_render: %s\n",
                     log.lines().empty() ? "no window" : log.lines().back().c_str());
        return 1;
    }
    const glm::ivec2 size = window->drawableSize();
    std::printf("bench_render: %dx%d, %d frames each\n", size.x, size.y, kFrames);
    run(*window, "clear and swap", [](lr::Engine& e) { cameraOnly(e, lr::ClearMode::SkyColour); });
    run(*window, "sky gradient", [](lr::Engine& e) { cameraOnly(e, lr::ClearMode::SkyGradient); });
    run(*window, "RenderTest", renderTest);
    run(*window, "RenderTest + 400 coins", [](lr::Engine& e) { renderTestWithCoins(e, 20); });
    // Coins a few dozen pixels across look round with far fewer sides; under llvmpipe each
    // tiny triangle costs its set-up whatever it covers.
    run(*window, "  ... with 10 sides", [](lr::Engine& e) { renderTestWithCoins(e, 10); });
    return 0;
}
