#pragma once

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "platform/core/engine.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/image.h"
#include "platform/render/window.h"
#include "tests/platform/render/frame_grabber.h"

namespace lr {

class Camera;

/// An engine drawing through the GL renderer into a hidden window. Without a display the
/// test is skipped with the reason; with one, a window that cannot open fails it.
class GlFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;

    void SetUp() override;

    /// Runs one frame and returns its picture, top row first.
    const Image& drawFrame();
    /// Where `world` lands in the picture, in pixels from the top-left.
    glm::ivec2 imagePoint(const Camera& camera, const glm::vec3& world) const;
    /// The last picture's pixel under `world`.
    Rgba8 pixelAt(const Camera& camera, const glm::vec3& world) const;

    // The window outlives the engine, whose renderer owns GL objects of the window's context.
    std::unique_ptr<Window> window_;
    Engine engine_;
    GlRenderer* renderer_ = nullptr;
    FrameGrabber* grabber_ = nullptr;
};

/// Largest difference of one colour channel (alpha left out).
int channelDistance(Rgba8 a, Rgba8 b);
/// A colour in 0..1 as 8-bit channels.
Rgba8 toRgba8(const glm::vec3& colour);

}  // namespace lr
