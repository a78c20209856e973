#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>

#include "platform/core/tracked.h"
#include "platform/physics/ray.h"

namespace lr {

class GameObject;
class PhysicsWorld;

/// Pointer events on objects with colliders: onMouseEnter/Exit as the pointer comes over an
/// object and leaves it, onMouseDown when pressed over one, onMouseDrag every update while
/// held after that, and onMouseUp on release, to the object that got the press wherever the
/// pointer is then. Calls reach every active, enabled component of the hit collider's object.
///
/// It reads no input device: the caller hands it the pointer each frame (pixels from the
/// bottom-left) and a function that turns a pixel into a camera ray, for instance a lambda
/// around screenPointToRay(). Objects destroyed meanwhile are simply dropped.
class PointerRaycaster {
public:
    using RayFunction = std::function<Ray(const glm::vec2& pixel)>;

    PointerRaycaster(PhysicsWorld& world, RayFunction rayThroughPixel);

    /// Layers the pointer can hit (default: all but "ignore ray casts"); triggers count.
    void setLayerMask(std::uint32_t mask) { layerMask_ = mask; }
    /// How far the pointer reaches, metres (default unlimited).
    void setMaxDistance(float distance) { maxDistance_ = distance; }

    /// One frame of pointer: where it is and whether the button (or finger) is down.
    /// `present` false means no pointer at all this frame (no finger on the screen): what it
    /// was over hears onMouseExit.
    void update(const glm::vec2& pixel, bool held, bool present = true);

    /// The object under the pointer after the last update, or null.
    GameObject* hovered() const { return hovered_.get(); }
    /// The object that got the press being held, or null.
    GameObject* pressed() const { return pressed_.get(); }

private:
    enum class Event { Down, Up, Drag, Enter, Exit };
    static void send(GameObject& object, Event event);

    PhysicsWorld& world_;
    RayFunction rayThroughPixel_;
    std::uint32_t layerMask_ = kDefaultRaycastLayers;
    float maxDistance_ = kUnlimited;
    bool wasHeld_ = false;
    Ref<GameObject> hovered_;
    Ref<GameObject> pressed_;
};

}  // namespace lr
