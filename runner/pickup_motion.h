#pragma once

namespace lr {

class GameObject;

/// Hands a dropped pick-up (or a parked one) back to physics so it falls onto the track.
void letPhysicsMove(GameObject& pickup);
/// Takes a pick-up out of physics where it stands (it has landed).
void holdStill(GameObject& pickup);

}  // namespace lr
