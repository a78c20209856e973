#include "presentation/arrow_panel_animation.h"

#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"

namespace lr {

void ArrowPanelAnimation::fixedUpdate() {
    MeshRenderer* r = gameObject().getComponent<MeshRenderer>();
    Material* m = r ? r->sharedMaterial().get() : nullptr;
    if (!m || indexValue != 0) return;
    // The step's own game time, so the scroll moves evenly however frames and steps fall.
    float o = static_cast<float>(time().fixedTime) * AnimationSpeed;
    if (front) {
        if (backward) o = -o;
        m->textureOffset = {m->textureOffset.x, o};
    } else {
        if (ToLeft) o = -o;
        m->textureOffset = {o, m->textureOffset.y};
    }
}

}  // namespace lr
