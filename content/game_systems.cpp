/*
 * Looks each system up before adding it, so repeated calls leave a physics world or tween system
 * that is already there untouched.
 */
#include "content/game_systems.h"

#include <memory>

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/tween/tween_system.h"

namespace lr {

void ensureGameSystems(Engine& engine) {
    if (!engine.system<PhysicsWorld>()) engine.addSystem(std::make_unique<PhysicsWorld>(engine));
    if (!engine.system<TweenSystem>()) engine.addSystem(std::make_unique<TweenSystem>(engine));
}

}  // namespace lr
