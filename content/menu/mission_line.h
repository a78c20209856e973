#pragma once

namespace lr {

class Engine;
class GameObject;

/// The mission the next run plays and how many the player has completed, read from the
/// progress store, on a plate under `parent` (the menu's PLAY button, so it comes and goes
/// with it).
GameObject& buildMissionLine(Engine& engine, GameObject& parent);

}  // namespace lr
