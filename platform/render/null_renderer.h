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

    /// Whether each frame's draw lists are worked out (on by default, for tests that ask what
    /// was drawn). A headless game run that nobody looks at turns it off: working out what
    /// tens of thousands of objects would show is most of such a frame's cost.
    void setKeepsBooks(bool keeps) { keepsBooks_ = keeps; }
    bool keepsBooks() const { return keepsBooks_; }
    void render() override {
        if (keepsBooks_) RenderSystem::render();
    }

protected:
    void drawCamera(const Camera&, const CameraView&, const DrawCollector&) override {}
    void drawQuad(const glm::vec4&) override {}

private:
    glm::ivec2 surface_;
    bool keepsBooks_ = true;
};

}  // namespace lr
