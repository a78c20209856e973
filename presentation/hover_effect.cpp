/*
 * Routes both pointer events through one helper that swaps the main texture of the object's mesh
 * material; without a texture or a MeshRenderer nothing changes.
 */
#include "presentation/hover_effect.h"

#include "platform/core/game_object.h"
#include "platform/render/mesh_renderer.h"

namespace lr {

void HoverEffect::onMouseEnter() {
    show(HoverTexture);
}

void HoverEffect::onMouseExit() {
    show(NormalTexxture);
}

void HoverEffect::show(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return;
    if (MeshRenderer* r = gameObject().getComponent<MeshRenderer>())
        r->material().mainTexture = texture;
}

}  // namespace lr
