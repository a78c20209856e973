/*
 * Turns a camera's settings and pose into view and projection matrices, and world points into
 * pixels. Enabling joins the render system; disabling and destroying both leave it.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "platform/core/transform.h"
#include "platform/render/render_system.h"

namespace lr {

void Camera::onEnable() {
    RenderSystem::join(*this, renderer_);
}
void Camera::onDisable() {
    RenderSystem::leave(*this, renderer_);
}
void Camera::onDestroy() {
    RenderSystem::leave(*this, renderer_);
}

glm::mat4 Camera::viewMatrix() const {
    // Scale is left out on purpose: a scaled camera object must not squash the picture.
    const Transform& t = transform();
    const glm::mat4 camToWorld =
        glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(camToWorld);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    aspect = std::max(aspect, 1e-4f);
    // Keeps 0 < near < far, since the projection divides by their difference: near 5 with far 2
    // becomes far 5.001.
    const float nearZ = std::max(nearClip, 1e-4f);
    const float farZ = std::max(farClip, nearZ + 1e-3f);
    if (orthographic) {
        const float h = orthographicSize;
        return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearZ, farZ);
    }
    const float fov = glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f));
    return glm::perspectiveLH_NO(fov, aspect, nearZ, farZ);
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world, glm::ivec2 surface) const {
    const glm::vec2 size(surface);
    const glm::vec2 origin = glm::vec2(viewport.x, viewport.y) * size;
    const glm::vec2 extent = glm::vec2(viewport.z, viewport.w) * size;
    const glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix(extent.x / std::max(extent.y, 1.0f)) * view;
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    // Maps -1..1 to pixels: 0.5 across a full 800-pixel width gives 0.75 * 800 = 600.
    return {origin + (ndc * 0.5f + 0.5f) * extent, view.z};
}

}  // namespace lr
