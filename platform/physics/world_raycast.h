#pragma once

// The ray cast behind PhysicsWorld::raycast. Internal to platform/physics: it names Bullet.
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>

#include "platform/physics/ray.h"

class btBroadphaseInterface;

namespace lr {

/// The nearest hit along `unitDirection` within `maxDistance` (infinite: as far as anything
/// reaches) on the layers of `layerMask`, triggers only when `includeTriggers`. A collider the
/// ray starts inside is skipped.
std::optional<RaycastHit> castRay(btBroadphaseInterface& broadphase, const glm::vec3& origin,
                                  const glm::vec3& unitDirection, float maxDistance,
                                  std::uint32_t layerMask, bool includeTriggers);

}  // namespace lr
