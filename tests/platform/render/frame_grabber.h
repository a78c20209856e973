#pragma once

#include "platform/core/engine_system.h"
#include "platform/render/image.h"
#include "platform/render/render_system.h"

namespace lr {

/// Keeps a copy of each frame's picture, read in endFrame() before the swap leaves the back
/// buffer undefined.
class FrameGrabber : public EngineSystem {
public:
    explicit FrameGrabber(RenderSystem& renderer) : renderer_(renderer) {}
    void endFrame() override { renderer_.readPixels(image_); }
    const Image& image() const { return image_; }

private:
    RenderSystem& renderer_;
    Image image_;
};

}  // namespace lr
