/*
 * Finds the point a distance along a ray; zero direction gives the origin.
 */
#include "platform/physics/ray.h"

#include <glm/geometric.hpp>

namespace lr {

glm::vec3 Ray::pointAt(float distance) const {
    const float len = glm::length(direction);
    return len > 0 ? origin + direction * (distance / len) : origin;
}

}  // namespace lr
