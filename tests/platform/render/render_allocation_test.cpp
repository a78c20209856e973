#include <gtest/gtest.h>

#include <memory>

#include "bench/common/allocation_counter.h"
#include "content/scenes/render_test_scene.h"
#include "platform/core/engine.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/null_renderer.h"
#include "platform/render/window.h"

// Counts every allocation of this test program, so the test can tell whether drawing a
// steady scene allocates. Only the difference across the watched frames is read. GL drivers
// allocate with malloc, outside this count: what is watched is the renderer's own work.

namespace lr {
namespace {

long allocationsOverFrames(Engine& engine, int frames) {
    const long before = lr::bench::allocations.load();
    for (int i = 0; i < frames; ++i) engine.frame(Engine::kVirtualFrame);
    return lr::bench::allocations.load() - before;
}

void loadRenderTest(Engine& engine) {
    registerRenderTestScene(engine.scenes());
    engine.loadScene(kRenderTestSceneName);
    // Warm-up: the scene is built, the title laid out, meshes and textures uploaded.
    engine.runFor(10 * Engine::kVirtualFrame);
}

TEST(RenderAllocation, SteadySceneAllocatesNothingPerFrameHeadless) {
    Engine engine;
    engine.addSystem(std::make_unique<NullRenderer>(engine));
    loadRenderTest(engine);
    EXPECT_EQ(allocationsOverFrames(engine, 120), 0);
}

TEST(RenderAllocation, SteadySceneAllocatesNothingPerFrameThroughGl) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display: run under xvfb-run -a";
    // Declared first, so it goes after the engine whose renderer owns GL objects in it.
    std::unique_ptr<Window> window;
    Engine engine;
    WindowDef def;
    def.hidden = true;
    def.vsync = false;
    window = Window::open(def, engine.log());
    ASSERT_TRUE(window);
    engine.addSystem(std::make_unique<GlRenderer>(engine, *window));
    loadRenderTest(engine);
    EXPECT_EQ(allocationsOverFrames(engine, 120), 0);
}

}  // namespace
}  // namespace lr
