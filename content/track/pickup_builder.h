#pragma once

#include <vector>

namespace lr {

class Engine;
class GameObject;

/// The kinds of droppable pick-up, in the order of the run's pick-up arrays.
enum class PickupKind { Booster, Magnet, Double, Key, Shield };

/// Builds one droppable pick-up, parked off the track and held still until the track drops it.
GameObject& buildPickup(Engine& engine, PickupKind kind, int index);
/// Builds the pick-up that lends the rider another look.
GameObject& buildLookChanger(Engine& engine);

}  // namespace lr
