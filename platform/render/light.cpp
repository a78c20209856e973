/*
 * Joins the light to a RenderSystem while it is enabled, keeping the link in renderer_, and
 * derives its direction from the transform.
 */
#include "platform/render/light.h"

#include <glm/geometric.hpp>

#include "platform/core/transform.h"
#include "platform/render/render_system.h"

namespace lr {

void Light::onEnable() {
    RenderSystem::join(*this, renderer_);
}
void Light::onDisable() {
    RenderSystem::leave(*this, renderer_);
}
void Light::onDestroy() {
    RenderSystem::leave(*this, renderer_);
}

glm::vec3 Light::direction() const {
    return glm::normalize(transform().forward());
}

}  // namespace lr
