/*
 * Turns a pointer press into a ray from the main camera and asks the physics world whether it
 * meets the component's own object. The cheap checks come first, so a frame without a press costs
 * no camera lookup or raycast.
 */
#include "services/tap_on_self.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/camera_ray.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/services/ad_sdks.h"

namespace lr {

bool tappedOnSelf(const Component& component) {
    Engine& engine = component.engine();
    const Input* input = engine.system<Input>();
    if (!input || !input->pointerPressed()) return false;
    // A press made while an ad is up belongs to the ad, not to the object behind it.
    if (const AdSdks* ads = engine.system<AdSdks>(); ads && ads->showing()) return false;
    GameObject* cameraObject = engine.findWithTag("MainCamera");
    const Camera* camera = cameraObject ? cameraObject->getComponent<Camera>() : nullptr;
    PhysicsWorld* world = engine.system<PhysicsWorld>();
    if (!camera || !world) return false;
    const Ray ray = screenPointToRay(input->pointerPosition(), glm::vec2(input->screenSize()),
                                     camera->transform().localToWorldMatrix(), camera->fieldOfView,
                                     camera->nearClip);
    const std::optional<RaycastHit> hit = world->raycast(ray);
    // The hit must be on this very object: one on a parent or child object does not count.
    return hit && hit->gameObject == &component.gameObject();
}

}  // namespace lr
