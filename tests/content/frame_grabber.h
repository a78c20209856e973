#pragma once

#include "platform/core/engine_system.h"
#include "platform/render/image.h"
#include "platform/render/render_system.h"

namespace lr::test {

/// Keeps each frame's picture, read before the swap, for tests that look at what was drawn.
class FrameGrabber : public EngineSystem {
public:
    explicit FrameGrabber(RenderSystem& renderer) : renderer_(renderer) {}
    void endFrame() override { renderer_.readPixels(image_); }
    const Image& image() const { return image_; }

private:
    RenderSystem& renderer_;
    Image image_;
};

}  // namespace lr::test
