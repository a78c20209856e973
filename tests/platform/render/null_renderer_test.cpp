/*
 * Steps an engine with a renderer that draws no pixels and reads the counters it keeps for each
 * camera. The fixture loads the render test scene and runs it for a few frames, so the tests start
 * from a scene already drawn. From there they move objects or change cameras, step one frame and
 * read again, because the counters describe the last frame.
 */
#include "platform/render/null_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>
#include <memory>

#include "content/scenes/render_test_scene.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace lr {
namespace {

// The bookkeeping both renderers share, read through the null renderer: what each camera
// draws, culls and batches.
class NullRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer_ = &engine_.addSystem(std::make_unique<NullRenderer>(engine_));
        registerRenderTestScene(engine_.scenes());
        engine_.loadScene(kRenderTestSceneName);
        engine_.runFor(3 * Engine::kVirtualFrame);
    }
    // Looks the camera up by name on each call, so use it while that camera is enabled; a disabled
    // one has no entry to point at.
    const CameraStats& stats() const { return *renderer_->cameraStats(kRenderTestCamera); }

    Engine engine_;
    NullRenderer* renderer_ = nullptr;
};

TEST_F(NullRendererTest, RepeatedMeshesShareOneBatchAndSeeThroughOnesAreDrawnAlone) {
    // Ground, box, and every coin together: three draws for the opaque items.
    EXPECT_EQ(stats().batches, 3);
    // Title, star and glass.
    EXPECT_EQ(stats().transparent, 3);
    // Ground and box, the coins, then the three see-through items. Batching lowers the number of
    // draw calls but not this count.
    EXPECT_EQ(stats().drawn, 2 + kRenderTestCoins + 3);
    EXPECT_EQ(stats().culledByFrustum + stats().culledByMask, 0);
}

TEST_F(NullRendererTest, WhatTheCameraCannotSeeIsCulled) {
    std::vector<MeshRenderer*> renderers;
    engine_.findObjectsOfType(renderers);
    GameObject* coin = nullptr;
    // Keeps the last coin found; any of them would do, as they are moved about one at a time.
    for (MeshRenderer* r : renderers) {
        if (r->gameObject().name() == "Coin") coin = &r->gameObject();
    }
    ASSERT_NE(coin, nullptr);
    // Copied into an int before the coin moves, so the later comparison is with the full scene.
    const int drawn = stats().drawn;

    coin->transform().setPosition({0, 1, -20});  // behind the camera
    engine_.frame(Engine::kVirtualFrame);
    EXPECT_EQ(stats().culledByFrustum, 1);
    EXPECT_FALSE(renderer_->wasDrawn(*coin->getComponent<MeshRenderer>()));
    EXPECT_EQ(stats().drawn, drawn - 1);

    coin->transform().setPosition({0, 1, 2000});  // past the far clip
    engine_.frame(Engine::kVirtualFrame);
    EXPECT_EQ(stats().culledByFrustum, 1);

    // Its centre just past the right edge of the view, its rim inside: still drawn.
    const Camera& camera = *engine_.find(kRenderTestCamera)->getComponent<Camera>();
    const float depth = 10;
    const glm::vec2 surface(renderer_->surfacePixels());
    // Half the view's width at this depth. The field of view is vertical, hence the factor width /
    // height: 60 degrees at 16:9 and depth 10 would give 0.577 * 1.778 * 10, about 10.3. The
    // coin's centre goes 0.2 beyond that, so a cull that tested centres alone would drop it. The
    // offset is added unrotated and so relies on a camera looking along +z.
    const float halfWidth =
        std::tan(glm::radians(camera.fieldOfView) / 2) * surface.x / surface.y * depth;
    coin->transform().setPosition(camera.transform().position() +
                                  glm::vec3(halfWidth + 0.2f, 0, depth));
    engine_.frame(Engine::kVirtualFrame);
    EXPECT_EQ(stats().culledByFrustum, 0);
}

TEST_F(NullRendererTest, DisabledCamerasDrawNothingAndTheRestGoByDepth) {
    GameObject& overlay = engine_.createObject("Overlay");
    Camera& second = overlay.addComponent<Camera>();
    // Lower depths are drawn first, so the overlay comes ahead of the scene's camera although it
    // was created later.
    second.depth = -1;
    second.cullingMask = 1u << kRenderTestBoxLayer;
    engine_.frame(Engine::kVirtualFrame);
    ASSERT_EQ(renderer_->stats().cameras.size(), 2u);
    EXPECT_EQ(renderer_->stats().cameras[0].camera, "Overlay");
    EXPECT_EQ(renderer_->stats().cameras[1].camera, kRenderTestCamera);
    // stats() still reads the scene's camera, which draws everything. The overlay's mask keeps the
    // box alone, so all the others are counted as masked out.
    EXPECT_EQ(renderer_->stats().cameras[0].culledByMask, stats().drawn - 1);

    engine_.find(kRenderTestCamera)->getComponent<Camera>()->setEnabled(false);
    engine_.frame(Engine::kVirtualFrame);
    ASSERT_EQ(renderer_->stats().cameras.size(), 1u);
    EXPECT_EQ(renderer_->stats().cameras[0].camera, "Overlay");
}

}  // namespace
}  // namespace lr
