#pragma once

#include <vector>

#include "platform/render/draw_item.h"

namespace lr {

class Camera;
class Drawable;
class Engine;
class Light;
class Log;

/// The bookkeeping both renderers share: which cameras draw, in which order, and what each
/// one sees (layer mask, frustum), sorted into opaque batches and back-to-front transparent
/// items. Keeps its vectors from frame to frame so a steady scene allocates nothing.
class DrawCollector {
public:
    /// Finds this frame's enabled cameras (by ascending depth), drawables and light.
    void gather(Engine& engine);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    /// The first enabled light, or null.
    const Light* light() const { return light_; }

    /// Fills the lists for one camera and its stats (counts only; the name is the caller's).
    void build(const Camera& camera, const CameraView& view, CameraStats& stats);
    const std::vector<DrawItem>& opaque() const { return opaque_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    const std::vector<DrawItem>& transparent() const { return transparent_; }

private:
    std::vector<Camera*> cameras_;
    std::vector<Drawable*> drawables_;
    const Light* light_ = nullptr;
    std::vector<DrawItem> opaque_;
    std::vector<DrawBatch> batches_;
    std::vector<DrawItem> transparent_;
};

}  // namespace lr
