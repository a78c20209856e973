/*
 * Draws the render test scene through GL and judges it by the colours of pixels read back. World
 * positions are projected to image points, and the colour found there is compared with one worked
 * out from the scene's own light and materials, or with another picture taken after one change.
 * The last test sends a pointer press through input and interface to the scene's title. A change
 * shows up in the pixels only after another drawFrame().
 */
#include "content/scenes/render_test_scene.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/interface_system.h"
#include "tests/platform/render/gl_fixture.h"

namespace lr {
namespace {

class RenderTestScene : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone. Without this
        // check the lines below would go on to use a renderer and window that may not exist.
        if (IsSkipped() || HasFatalFailure()) return;
        input_ = &engine_.addSystem(std::make_unique<Input>());
        input_->setScreenSize(renderer_->surfacePixels());
        auto& ui = engine_.addSystem(std::make_unique<InterfaceSystem>(engine_));
        ASSERT_TRUE(ui.attachWindow(*window_));
        registerRenderTestScene(engine_.scenes());
        engine_.loadScene(kRenderTestSceneName);
        // The first frames build the scene; the lookups below dereference their results and need
        // its objects to exist. The pointers kept here belong to the scene and are not owned.
        engine_.runFor(3 * Engine::kVirtualFrame);
        camera_ = engine_.find(kRenderTestCamera)->getComponent<Camera>();
        box_ = engine_.find(kRenderTestBox);
    }

    /// Pixels of the last picture inside a rectangle (top-left corner, size) that show the
    /// title's neon cyan.
    int cyanPixels(glm::ivec2 corner, glm::ivec2 size, double* meanX = nullptr) const {
        int count = 0;
        double sumX = 0;
        const Image& image = grabber_->image();
        // The rectangle is clipped to the image, so one that hangs over an edge is counted for its
        // visible part: a corner at y = -20 with height 30 scans rows 0 to 9.
        for (int y = std::max(corner.y, 0); y < std::min(corner.y + size.y, image.height()); ++y) {
            for (int x = std::max(corner.x, 0); x < std::min(corner.x + size.x, image.width());
                 ++x) {
                const Rgba8 c = image.at(x, y);
                if (c.r < 110 && c.g > 160 && c.b > 160) {
                    ++count;
                    sumX += x;
                }
            }
        }
        // -1 marks "no pixels found", as no real column has that number.
        if (meanX) *meanX = count ? sumX / count : -1;
        return count;
    }

    /// The title's rectangle on screen: top-left corner and size in pixels.
    void titleRect(glm::ivec2& corner, glm::ivec2& size) const {
        // Adds local bounds to the position alone, which holds for a title that is neither turned
        // nor scaled.
        const GameObject& title = *engine_.find(kRenderTestText);
        glm::vec3 min, max;
        title.getComponent<TextMesh>()->localBounds(min, max);
        const glm::vec3 origin = title.transform().position();
        // The camera looks along +z, so the text's local +x runs left to right on screen.
        const glm::ivec2 a = imagePoint(*camera_, origin + glm::vec3(min.x, max.y, 0));
        const glm::ivec2 b = imagePoint(*camera_, origin + glm::vec3(max.x, min.y, 0));
        // World y grows upwards and image y downwards, so (min.x, max.y) lands at the top left.
        // Taking min and abs keeps the size positive whichever way the corners fall.
        corner = glm::min(a, b);
        size = glm::abs(b - a);
    }

    Input* input_ = nullptr;
    Camera* camera_ = nullptr;
    GameObject* box_ = nullptr;
};

TEST_F(RenderTestScene, BoxCentreShowsItsColourLitByTheSun) {
    drawFrame();
    const Light& sun = *engine_.findObjectOfType<Light>();
    const glm::vec3 brick(box_->getComponent<MeshRenderer>()->drawMaterial()->colour);
    // The face towards the camera looks along -z; the box is nearer than the fog starts.
    const float diffuse = std::max(glm::dot(glm::vec3(0, 0, -1), -sun.direction()), 0.0f);
    const glm::vec3 lit = brick * (sun.ambient + sun.colour * sun.intensity * diffuse);
    EXPECT_LE(channelDistance(pixelAt(*camera_, box_->transform().position()), toRgba8(lit)), 6);
}

TEST_F(RenderTestScene, TitleInkStandsWhereTheTextIsAndNowhereAboveIt) {
    drawFrame();
    glm::ivec2 corner, size;
    titleRect(corner, size);
    ASSERT_GT(size.x, 50);
    ASSERT_GT(size.y, 10);
    double meanX = 0;
    const int ink = cyanPixels(corner, size, &meanX);
    // Letters leave much of their rectangle empty, so an eighth is asked for: 1000 pixels in one
    // of 200 by 40.
    EXPECT_GT(ink, size.x * size.y / 8);
    // Anchored at its middle: the ink is centred on the object.
    const glm::ivec2 origin =
        imagePoint(*camera_, engine_.find(kRenderTestText)->transform().position());
    EXPECT_NEAR(meanX, origin.x, size.x * 0.05);
    // The same rectangle moved up by its own height plus four rows, so that it cannot overlap the
    // title's edge. Ink here would mean text drawn too high or upside down about its anchor.
    EXPECT_EQ(cyanPixels(corner - glm::ivec2(0, size.y + 4), size), 0);
}

TEST_F(RenderTestScene, GlassBlendsItsColourOverWhatIsBehindByItsAlpha) {
    GameObject& glass = *engine_.find(kRenderTestGlass);
    const glm::vec3 centre = glass.transform().position();
    auto& renderer = *glass.getComponent<MeshRenderer>();
    // Copied before the material is changed below, so it stays the alpha the first picture was
    // blended with. Near 0 or 1 the blend would look like the backdrop or the glass alone and
    // prove nothing.
    const float alpha = renderer.drawMaterial()->colour.a;
    ASSERT_GT(alpha, 0.2f);
    ASSERT_LT(alpha, 0.8f);

    drawFrame();
    const Rgba8 blended = pixelAt(*camera_, centre);
    // Two more pictures of the same pixel give the ends of the blend: the backdrop without the
    // glass, then the glass made opaque.
    glass.setActive(false);
    drawFrame();
    const Rgba8 behind = pixelAt(*camera_, centre);
    glass.setActive(true);
    renderer.material().colour.a = 1;
    drawFrame();
    const Rgba8 solid = pixelAt(*camera_, centre);

    ASSERT_GT(channelDistance(behind, solid), 20) << "the test needs glass unlike its backdrop";
    // The usual "over" blend, one channel at a time: with alpha 0.5, a backdrop of 40 and solid
    // glass of 200 give 120. The tolerance of 3 covers rounding to whole bytes in the three
    // pictures.
    const auto mixed = [&](std::uint8_t b, std::uint8_t s) {
        return static_cast<float>(b) * (1 - alpha) + static_cast<float>(s) * alpha;
    };
    EXPECT_NEAR(blended.r, mixed(behind.r, solid.r), 3);
    EXPECT_NEAR(blended.g, mixed(behind.g, solid.g), 3);
    EXPECT_NEAR(blended.b, mixed(behind.b, solid.b), 3);
}

TEST_F(RenderTestScene, LayerLeftOutOfTheCullingMaskIsNotDrawnAndTheRestIs) {
    const glm::vec3 centre = box_->transform().position();
    // The picture without the box is the reference for the masked one below. The assertion that
    // follows makes sure the box changes this pixel at all; otherwise the later match would pass
    // with the box still drawn.
    box_->setActive(false);
    drawFrame();
    const Rgba8 withoutBox = pixelAt(*camera_, centre);
    box_->setActive(true);
    drawFrame();
    const Rgba8 withBox = pixelAt(*camera_, centre);
    ASSERT_GT(channelDistance(withBox, withoutBox), 20);

    // Clears the box layer's bit and leaves the others set. The box is the one item on that layer,
    // hence the count of 1 below.
    camera_->cullingMask &= ~(1u << kRenderTestBoxLayer);
    drawFrame();
    EXPECT_LE(channelDistance(pixelAt(*camera_, centre), withoutBox), 1);
    EXPECT_FALSE(renderer_->wasDrawn(*box_->getComponent<MeshRenderer>()));
    EXPECT_EQ(renderer_->cameraStats(kRenderTestCamera)->culledByMask, 1);
    glm::ivec2 corner, size;
    titleRect(corner, size);
    EXPECT_GT(cyanPixels(corner, size), 0) << "the title's layer is still in the mask";
}

TEST_F(RenderTestScene, ButtonIsDrawnOverTheSceneAndAPressOnItRetitlesTheScene) {
    const GuiRect rect = renderTestButtonRect(kWidth, kHeight);
    const auto cx = static_cast<int>(rect.centerX()), cy = static_cast<int>(rect.centerY());
    GameObject& button = *engine_.find(kRenderTestButton);
    button.setActive(false);
    // The pixel is copied out, so it outlives the next drawFrame(), which draws a new picture.
    const Rgba8 sceneOnly = drawFrame().at(cx, cy);
    button.setActive(true);
    EXPECT_GT(channelDistance(drawFrame().at(cx, cy), sceneOnly), 10);

    // The pointer counts from the bottom-left, the interface from the top-left.
    const glm::vec2 finger(rect.centerX(), static_cast<float>(kHeight) - rect.centerY());
    input_->injectPointerDown(finger);
    // Press and release each get a frame of their own, so they arrive as two separate steps of a
    // click. One further frame runs before the title is read.
    drawFrame();
    input_->injectPointerUp(finger);
    drawFrame();
    drawFrame();
    EXPECT_EQ(engine_.find(kRenderTestText)->getComponent<TextMesh>()->text(),
              kRenderTestPressedTitle);
}

}  // namespace
}  // namespace lr
