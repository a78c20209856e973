#pragma once

namespace lr {

class Engine;

/// The engine systems every scene of the game plays on: physics and tweens. Adds whichever is
/// missing, so a scene loaded on its own (a test, --scene) works.
void ensureGameSystems(Engine& engine);

}  // namespace lr
