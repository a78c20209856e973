/*
 * Ties a drawable's enabling and disabling to the render system, and gives it a material that is
 * shared until someone asks to change it. ownsMaterial_ records which of the two holds.
 */
#include "platform/render/drawable.h"

#include <algorithm>

#include "platform/render/render_system.h"

namespace lr {

void Drawable::onEnable() {
    RenderSystem::join(*this, renderer_);
}
void Drawable::onDisable() {
    RenderSystem::leave(*this, renderer_);
}
void Drawable::onDestroy() {
    RenderSystem::leave(*this, renderer_);
}

void Drawable::setSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

// Copies at most once per shared material; later calls return the same copy until
// setSharedMaterial() clears the flag.
Material& Drawable::material() {
    if (!material_) {
        material_ = std::make_shared<Material>();
        ownsMaterial_ = true;
    } else if (!ownsMaterial_) {
        material_ = std::make_shared<Material>(*material_);
        ownsMaterial_ = true;
    }
    return *material_;
}

float Drawable::alpha() const {
    return material_ ? material_->colour.a : 0.0f;
}

void Drawable::setAlpha(float alpha) {
    // Without this check material() would create a default material.
    if (!material_) return;
    material().colour.a = std::clamp(alpha, 0.0f, 1.0f);
}

}  // namespace lr
