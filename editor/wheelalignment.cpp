/*
 * Places a drawn wheel each frame: a ray along the suspension gives its height, and the collider's
 * rpm and steering give its rotation.
 */
#include "editor/wheelalignment.h"

#include "editor/wheel_collider.h"
#include "platform/core/engine.h"
#include "platform/core/game_time.h"
#include "platform/core/transform.h"
#include "platform/physics/physics_world.h"

namespace lr {

std::optional<float> wheelalignment::groundDistance(const WheelCollider& wheel) const {
    PhysicsWorld* world = engine().system<PhysicsWorld>();
    if (!world) return std::nullopt;
    const Transform& t = wheel.transform();
    const std::optional<RaycastHit> hit =
        world->raycast(t.position(), -t.up(), wheel.suspensionDistance + wheel.radius,
                       kDefaultRaycastLayers, QueryTriggers::Ignore);
    if (!hit) return std::nullopt;
    return hit->distance;
}

void wheelalignment::update() {
    const WheelCollider* wheel = corresponding.get();
    if (!wheel) return;
    const Transform& t = wheel->transform();
    const std::optional<float> ground = groundDistance(*wheel);
    isair = !ground;
    // The ray starts at the wheel's centre, so the radius comes off: a hit at 0.6 with radius 0.5
    // drops the wheel 0.1, and a hit nearer than the radius raises it. Without ground it hangs at
    // full suspension travel.
    const float drop = ground ? *ground - wheel->radius : wheel->suspensionDistance;
    transform().setPosition(t.position() - t.up() * drop);
    // One turn a minute is 6 degrees a second, so 100 rpm over 0.02 s adds 12 degrees.
    spinAngle += wheel->rpm * 6.0f * time().deltaTime;
    const glm::quat turn = Transform::fromEuler({0, wheel->steerAngle - 90, -spinAngle});
    transform().setRotation(t.rotation() * turn);
}

}  // namespace lr
