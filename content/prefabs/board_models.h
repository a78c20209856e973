#pragma once

namespace lr {

class Engine;
class GameObject;

/// Builds the store's board `number` (1 to 10) under `parent`, named "Board<number>": a deck
/// in the board's own colours and pattern, trucks and wheels, lying along x so its length
/// shows across the screen.
GameObject& buildBoardModel(Engine& engine, GameObject& parent, int number);

}  // namespace lr
