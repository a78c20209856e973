#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "platform/physics/ray.h"

namespace lr {

class Camera;
class Engine;
class GameObject;

/// Menus act on the name of what a finger lands on: a ray from the main camera (the object
/// tagged "MainCamera") through the pointer, on every layer a cast sees.
class CameraTap {
public:
    /// The camera the menus cast from, or null when the scene has none.
    static Camera* mainCamera(Engine& engine);
    /// The ray from the main camera through `pixel` (pixels from the bottom-left of the
    /// screen Input reports), or nothing without a main camera.
    static std::optional<Ray> rayThrough(Engine& engine, glm::vec2 pixel);
    /// The name of the object under `pixel`, within `maxDistance` metres; empty when the ray
    /// meets nothing, or there is no camera or physics world, or what it meets is still
    /// growing in (it or a parent): a button that has not grown to its size takes no tap, as
    /// one that stands on the same point as its neighbours would give it to any of them.
    static std::string nameAt(Engine& engine, glm::vec2 pixel, float maxDistance);
    /// nameAt() for a press of the primary pointer in this frame; empty without one, and
    /// while an interstitial covers the scene (its buttons take the press).
    static std::string pressedName(Engine& engine, float maxDistance);
    /// The object or one of its parents is growing in by a scale tween.
    static bool stillGrowingIn(Engine& engine, const GameObject& object);
};

}  // namespace lr
