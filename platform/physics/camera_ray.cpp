/*
 * Turns a screen pixel into a world-space ray in two ways, both starting from normalised device
 * coordinates. One scales them by the field of view and moves the result through the camera's
 * matrix; the other unprojects a near and a far point and joins them.
 */
#include "platform/physics/camera_ray.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec4.hpp>

namespace lr {
namespace {

// Pixel to normalised device coordinates, -1..1 both ways, y up.
glm::vec2 toNdc(const glm::vec2& pixel, const glm::vec2& screenSize) {
    return {2.0f * pixel.x / screenSize.x - 1.0f, 2.0f * pixel.y / screenSize.y - 1.0f};
}

bool usable(const glm::vec2& screenSize) {
    return screenSize.x > 0 && screenSize.y > 0;
}

}  // namespace

Ray screenPointToRay(const glm::vec2& pixel, const glm::vec2& screenSize,
                     const glm::mat4& cameraToWorld, float verticalFovDegrees, float nearPlane) {
    glm::vec3 local(0.0f, 0.0f, 1.0f);
    if (usable(screenSize)) {
        const glm::vec2 ndc = toNdc(pixel, screenSize);
        const float tanHalf = std::tan(glm::radians(verticalFovDegrees) * 0.5f);
        const float aspect = screenSize.x / screenSize.y;
        // The point seen at depth 1. With a 90 degree field of view tanHalf is 1, so a pixel at
        // the top edge gives y = 1.
        local = {ndc.x * tanHalf * aspect, ndc.y * tanHalf, 1.0f};
    }
    Ray ray;
    // Scaling by nearPlane puts z at that depth. The origin takes w = 1 so the camera's position
    // applies; the direction takes w = 0 so it does not.
    ray.origin = glm::vec3(cameraToWorld * glm::vec4(local * nearPlane, 1.0f));
    ray.direction = glm::normalize(glm::vec3(cameraToWorld * glm::vec4(local, 0.0f)));
    return ray;
}

Ray screenPointToRay(const glm::vec2& pixel, const glm::vec2& screenSize,
                     const glm::mat4& inverseViewProjection) {
    const glm::vec2 ndc = usable(screenSize) ? toNdc(pixel, screenSize) : glm::vec2(0.0f);
    glm::vec4 nearPoint = inverseViewProjection * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverseViewProjection * glm::vec4(ndc, 1.0f, 1.0f);
    // Both points must be divided by w before they are subtracted.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    Ray ray;
    ray.origin = glm::vec3(nearPoint);
    ray.direction = glm::normalize(glm::vec3(farPoint - nearPoint));
    return ray;
}

}  // namespace lr
