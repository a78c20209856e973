/*
 * Turns a press into an object's name in stages: pressedName() filters the frame's input, nameAt()
 * casts the ray built by rayThrough(), and stillGrowingIn() can veto the hit. Nothing is kept
 * between calls. A missing camera, input or physics world gives an empty result instead of an
 * error.
 */
#include "presentation/camera_tap.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/camera_ray.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/services/ad_sdks.h"
#include "platform/tween/tween_system.h"

namespace lr {

Camera* CameraTap::mainCamera(Engine& engine) {
    GameObject* object = engine.findWithTag("MainCamera");
    return object ? object->getComponent<Camera>() : nullptr;
}

std::optional<Ray> CameraTap::rayThrough(Engine& engine, glm::vec2 pixel) {
    const Camera* camera = mainCamera(engine);
    const Input* input = engine.system<Input>();
    if (!camera || !input) return std::nullopt;
    return screenPointToRay(pixel, glm::vec2(input->screenSize()),
                            camera->transform().localToWorldMatrix(), camera->fieldOfView,
                            camera->nearClip);
}

std::string CameraTap::nameAt(Engine& engine, glm::vec2 pixel, float maxDistance) {
    PhysicsWorld* world = engine.system<PhysicsWorld>();
    const std::optional<Ray> ray = rayThrough(engine, pixel);
    if (!world || !ray) return {};
    const std::optional<RaycastHit> hit = world->raycast(*ray, maxDistance);
    // Only the one hit returned by the cast counts: an object still growing in gives an empty
    // name, and what lies behind it is not tried.
    if (!hit || stillGrowingIn(engine, *hit->gameObject)) return {};
    return hit->gameObject->name();
}

bool CameraTap::stillGrowingIn(Engine& engine, const GameObject& object) {
    const TweenSystem* tweens = engine.system<TweenSystem>();
    // Without a tween system nothing can be growing, so the tap goes through.
    if (!tweens) return false;
    // Climbs to the root, because a parent's scale also applies to its children.
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (tweens->growingIn(t->gameObject())) return true;
    }
    return false;
}

std::string CameraTap::pressedName(Engine& engine, float maxDistance) {
    const Input* input = engine.system<Input>();
    if (!input || !input->pointerPressed()) return {};
    // No ad system counts as no ad showing.
    if (const AdSdks* ads = engine.system<AdSdks>(); ads && ads->showing()) return {};
    return nameAt(engine, input->pointerPosition(), maxDistance);
}

}  // namespace lr
