#pragma once

#include "platform/render/render_system.h"

namespace lr {

/// The renderer of --headless runs and tests: it decides what every camera would draw (the
/// same culling, sorting and batching as GlRenderer, see RenderSystem::stats()) and draws
/// nothing. Needs no window and no GL.
class NullRenderer : public RenderSystem {
public:
    explicit NullRenderer(Engine& engine, glm::ivec2 surfacePixels = {1280, 720})
        : RenderSystem(engine), surface_(surfacePixels) {}

    glm::ivec2 surfacePixels() const override { return surface_; }
    void setSurfacePixels(glm::ivec2 size) { surface_ = size; }

protected:
    void drawCamera(const Camera&, const CameraView&, const DrawCollector&) override {}
    void drawQuad(const glm::vec4&) override {}

private:
    glm::ivec2 surface_;
};

}  // namespace lr
