#pragma once

#include <vector>

#include "platform/render/draw_item.h"

namespace lr {

class Camera;
class Drawable;
class Light;

/// The bookkeeping both renderers share: which cameras draw, in which order, and what each
/// one sees (layer mask, frustum), sorted into opaque batches and back-to-front transparent
/// items. Cameras, drawables and lights join while they are enabled and active (they tell
/// the render system in onEnable and leave in onDisable), so a frame walks only them, not
/// every component of the scene. Keeps its vectors from frame to frame so a steady scene
/// allocates nothing.
class DrawCollector {
public:
    /// Joining twice or leaving without having joined changes nothing.
    void add(Camera& camera);
    void remove(Camera& camera);
    void add(Drawable& drawable);
    void remove(Drawable& drawable);
    void add(Light& light);
    void remove(Light& light);

    /// Sorts this frame's cameras by ascending depth and picks its light.
    void gather();
    const std::vector<Camera*>& cameras() const { return cameras_; }
    /// The first enabled light, or null.
    const Light* light() const { return light_; }

    /// Fills the lists for one camera and its stats (counts only; the name is the caller's).
    void build(const Camera& camera, const CameraView& view, CameraStats& stats);
    const std::vector<DrawItem>& opaque() const { return opaque_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    const std::vector<DrawItem>& transparent() const { return transparent_; }

private:
    bool holds(const Drawable& drawable) const;
    void closeGaps();

    std::vector<Camera*> joinedCameras_;  ///< in the order they joined
    std::vector<Camera*> cameras_;        ///< this frame's, by depth
    /// In the order they joined; a drawable that left leaves a gap (null) until enough gaps
    /// are closed at once, so joining and leaving cost the same however many there are.
    std::vector<Drawable*> drawables_;
    std::size_t gaps_ = 0;
    std::vector<Light*> lights_;
    const Light* light_ = nullptr;
    std::vector<DrawItem> opaque_;
    std::vector<DrawBatch> batches_;
    std::vector<DrawItem> transparent_;
};

}  // namespace lr
