#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <limits>

namespace lr {

class Collider;
class GameObject;
class Rigidbody;

/// A half-line in world space. `direction` need not be normalised; casts normalise it.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    glm::vec3 pointAt(float distance) const;
};

/// What a ray cast hit. The pointers are engine-owned and valid until the end of the frame
/// (destroys are applied there); keep a Ref<> to hold on to them longer.
struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;  ///< the collider's object
    Rigidbody* rigidbody = nullptr;    ///< the body the collider belongs to, or null (static)
    glm::vec3 point{0.0f};             ///< world space
    glm::vec3 normal{0.0f};            ///< unit, world space, facing the ray's origin side
    float distance = 0;                ///< metres from the ray's origin
};

/// Whether a cast reports trigger colliders.
enum class QueryTriggers { Collide, Ignore };

/// Layer masks: bit n set means layer n takes part.
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
/// Layer 2 is the "ignore ray casts" layer: casts skip it unless a mask names it.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

}  // namespace lr
