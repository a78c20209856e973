#include "platform/render/light.h"

#include <glm/geometric.hpp>

#include "platform/core/transform.h"

namespace lr {

glm::vec3 Light::direction() const {
    return glm::normalize(transform().forward());
}

}  // namespace lr
