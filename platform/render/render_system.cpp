/*
 * Runs each frame's drawing over the cameras, lights and drawables that have joined. render()
 * gathers them, then for each camera works out its pixel rectangle and matrices, has the collector
 * build the draw lists and passes those to drawCamera(). One collector serves every camera, so
 * each camera is drawn before the next one's lists are built. wasDrawn() and cameraStats() answer
 * from what the last render() left behind.
 */
#include "platform/render/render_system.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/light.h"

namespace lr {

RenderSystem::~RenderSystem() = default;

template <class T>
void RenderSystem::join(T& component, RenderSystem*& slot) {
    // A filled slot means the component has already joined, so a second call adds nothing; with no
    // render system the slot stays null and a later call tries again.
    if (slot) return;
    slot = component.engine().template system<RenderSystem>();
    if (slot) slot->collector_.add(component);
}

template <class T>
void RenderSystem::leave(T& component, RenderSystem*& slot) {
    if (!slot) return;
    slot->collector_.remove(component);
    if constexpr (std::is_base_of_v<Drawable, T>) {
        // drawn_ holds bare pointers; without this, wasDrawn() could match a new drawable placed
        // at the old address.
        std::erase(slot->drawn_, static_cast<const Drawable*>(&component));
    }
    slot = nullptr;
}

template void RenderSystem::join<Camera>(Camera&, RenderSystem*&);
template void RenderSystem::leave<Camera>(Camera&, RenderSystem*&);
template void RenderSystem::join<Drawable>(Drawable&, RenderSystem*&);
template void RenderSystem::leave<Drawable>(Drawable&, RenderSystem*&);
template void RenderSystem::join<Light>(Light&, RenderSystem*&);
template void RenderSystem::leave<Light>(Light&, RenderSystem*&);

void RenderSystem::render() {
    stats_.frame = engine_.time().frameCount;
    stats_.fullscreenQuads = 0;
    drawn_.clear();
    collector_.gather();
    // Stats entries are reused, not reallocated: their name strings keep their capacity.
    const std::size_t cameraCount = collector_.cameras().size();
    if (stats_.cameras.size() < cameraCount) stats_.cameras.resize(cameraCount);
    beginDrawing();

    const glm::vec2 surface(scenePixels());
    for (std::size_t i = 0; i < cameraCount; ++i) {
        const Camera& camera = *collector_.cameras()[i];
        CameraStats& s = stats_.cameras[i];
        s.camera = camera.gameObject().name();
        s.drawn = s.transparent = s.culledByFrustum = s.culledByMask = s.batches = 0;
        s.drawnPerLayer.fill(0);

        const glm::vec4 r = glm::clamp(camera.viewport, glm::vec4(0.0f), glm::vec4(1.0f));
        const glm::ivec2 origin(glm::round(glm::vec2(r.x, r.y) * surface));
        // The size is cut to what is left of the surface: x 0.5 with width 1 on 1280 pixels starts
        // at 640 and is 640 wide.
        const glm::ivec2 size(
            glm::round(glm::vec2(std::min(r.z, 1 - r.x), std::min(r.w, 1 - r.y)) * surface));
        s.viewport = {origin, size};
        // An empty viewport keeps its zeroed counts, and the aspect ratio below never divides by
        // zero.
        if (size.x <= 0 || size.y <= 0) continue;

        CameraView view;
        view.view = camera.viewMatrix();
        view.projection =
            camera.projectionMatrix(static_cast<float>(size.x) / static_cast<float>(size.y));
        view.viewProjection = view.projection * view.view;
        view.position = camera.transform().position();
        view.viewport = s.viewport;
        collector_.build(camera, view, s);
        for (const DrawItem& it : collector_.opaque()) drawn_.push_back(it.source);
        for (const DrawItem& it : collector_.transparent()) drawn_.push_back(it.source);
        drawCamera(camera, view, collector_);
    }
    // Drops the entries left over from a frame that had more cameras.
    stats_.cameras.resize(cameraCount);
    finishScene();
}

void RenderSystem::setSceneScale(float scale) {
    // NaN would pass straight through clamp, so anything not finite means full size.
    sceneScale_ = std::isfinite(scale) ? std::clamp(scale, 0.5f, 1.0f) : 1.0f;
}

glm::ivec2 RenderSystem::scenePixels() const {
    const glm::ivec2 surface = surfacePixels();
    if (sceneScale_ >= 1.0f) return surface;
    return glm::max(glm::ivec2(glm::round(glm::vec2(surface) * sceneScale_)), glm::ivec2(1));
}

void RenderSystem::drawFullscreenQuad(const glm::vec4& colour) {
    ++stats_.fullscreenQuads;
    stats_.lastQuadColour = glm::clamp(colour, glm::vec4(0.0f), glm::vec4(1.0f));
    drawQuad(stats_.lastQuadColour);
}

bool RenderSystem::wasDrawn(const Drawable& drawable) const {
    return std::find(drawn_.begin(), drawn_.end(), &drawable) != drawn_.end();
}

const CameraStats* RenderSystem::cameraStats(std::string_view cameraName) const {
    for (const CameraStats& s : stats_.cameras) {
        // Names may repeat; the first in drawing order wins.
        if (s.camera == cameraName) return &s;
    }
    return nullptr;
}

}  // namespace lr
