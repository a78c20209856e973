/*
 * Sets up the window, then the renderer that draws into it, then the grabber that copies the
 * renderer's picture. drawFrame() must run before pixelAt(), which reads the grabber's latest
 * copy; the next frame replaces that copy.
 */
#include "tests/platform/render/gl_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/render/camera.h"

namespace lr {

void GlFixture::SetUp() {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "drawing needs a display: run under xvfb-run -a";
    WindowDef def;
    def.width = kWidth;
    def.height = kHeight;
    def.hidden = true;
    def.vsync = false;
    window_ = Window::open(def, engine_.log());
    ASSERT_TRUE(window_) << engine_.log().lines().back();
    renderer_ = &engine_.addSystem(std::make_unique<GlRenderer>(engine_, *window_));
    ASSERT_TRUE(renderer_->ready()) << engine_.log().lines().back();
    grabber_ = &engine_.addSystem(std::make_unique<FrameGrabber>(*renderer_));
}

const Image& GlFixture::drawFrame() {
    engine_.frame(Engine::kVirtualFrame);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_EQ(renderer_->glErrors(), 0);
    return grabber_->image();
}

glm::ivec2 GlFixture::imagePoint(const Camera& camera, const glm::vec3& world) const {
    const glm::vec3 p = camera.worldToScreenPoint(world, renderer_->surfacePixels());
    const glm::ivec2 surface = renderer_->surfacePixels();
    // Screen y counts up and image rows count down: of 360 rows, y = 0 is row 359. Points off the
    // picture are clamped to its edge.
    return {std::clamp(static_cast<int>(p.x), 0, surface.x - 1),
            std::clamp(surface.y - 1 - static_cast<int>(p.y), 0, surface.y - 1)};
}

Rgba8 GlFixture::pixelAt(const Camera& camera, const glm::vec3& world) const {
    const glm::ivec2 p = imagePoint(camera, world);
    return grabber_->image().at(p.x, p.y);
}

int channelDistance(Rgba8 a, Rgba8 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

Rgba8 toRgba8(const glm::vec3& colour) {
    const auto ch = [](float c) {
        // Clamped before rounding so the byte cannot wrap; 0.5 becomes 127.5 and rounds to 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
    };
    return {ch(colour.r), ch(colour.g), ch(colour.b), 255};
}

}  // namespace lr
