#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/render/draw_collector.h"
#include "platform/render/draw_item.h"

namespace lr {

class Camera;
class Drawable;
class Engine;
class Image;

/// What the last frame drew.
struct FrameStats {
    std::uint64_t frame = 0;
    std::vector<CameraStats> cameras;  ///< in drawing order
    int fullscreenQuads = 0;
    glm::vec4 lastQuadColour{0.0f};
};

/// The drawing system: in the engine's render() step it draws every enabled camera in depth
/// order, each its layers, frustum-culled, opaque batches first and transparent items back to
/// front. GlRenderer draws for real; NullRenderer does the same bookkeeping without GL.
///
/// Cameras, drawables and lights join it when they are enabled (join/leave below), so add it
/// to the engine before the first scene is built: what was enabled before it existed is not
/// drawn until enabled again.
class RenderSystem : public EngineSystem {
public:
    explicit RenderSystem(Engine& engine) : engine_(engine) {}
    ~RenderSystem() override;

    /// For Camera, Drawable and Light: join in onEnable(), leave in onDisable() and
    /// onDestroy(). `slot` is the component's own record of the system it joined.
    template <class T>
    static void join(T& component, RenderSystem*& slot);
    template <class T>
    static void leave(T& component, RenderSystem*& slot);

    void render() override;

    /// The drawing surface in pixels (the window's drawable size, not its size in points).
    virtual glm::ivec2 surfacePixels() const = 0;

    /// Covers the whole surface with `colour`, blended by its alpha, over everything drawn so
    /// far this frame (scene and interface). For fades: call it from an end-of-frame routine.
    void drawFullscreenQuad(const glm::vec4& colour);

    /// Reads the frame drawn so far, top row first. False when there is nothing to read
    /// (the null renderer).
    virtual bool readPixels(Image& /*out*/) { return false; }

    /// The 3D view is drawn at this share of the surface's pixels on each side (0.5 to 1),
    /// then stretched over it; the interface is always drawn at full size. A slow machine
    /// keeps its frame rate this way.
    void setSceneScale(float scale);
    float sceneScale() const { return sceneScale_; }
    /// The pixels the 3D view is drawn into: the surface at the scene scale.
    glm::ivec2 scenePixels() const;

    const FrameStats& stats() const { return stats_; }
    /// Whether the drawable was drawn by any camera in the last frame. For tests.
    bool wasDrawn(const Drawable& drawable) const;
    /// The stats of the named camera in the last frame, or null.
    const CameraStats* cameraStats(std::string_view cameraName) const;

protected:
    virtual void beginDrawing() {}
    /// After every camera: a renderer that drew the scene small stretches it over the surface.
    virtual void finishScene() {}
    virtual void drawCamera(const Camera& camera, const CameraView& view,
                            const DrawCollector& lists) = 0;
    virtual void drawQuad(const glm::vec4& colour) = 0;

    Engine& engine() { return engine_; }
    const DrawCollector& collector() const { return collector_; }

private:
    Engine& engine_;
    DrawCollector collector_;
    FrameStats stats_;
    std::vector<const Drawable*> drawn_;
    float sceneScale_ = 1.0f;
};

}  // namespace lr
