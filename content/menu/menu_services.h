#pragma once

namespace lr {

class Engine;

/// What every menu screen needs from the engine: physics for the tap rays, tweens, a URL
/// opener and a share sheet. Adds whichever is missing.
void ensureMenuSystems(Engine& engine);

/// The match manager and the pop-up manager live for the whole process; the first menu
/// screen makes them (on one object that survives loads), later ones find them.
void ensureMatchManager(Engine& engine);

}  // namespace lr
