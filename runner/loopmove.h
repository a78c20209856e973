#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;

/// Drives its object along a list of waypoints at a steady speed (trucks and other movers).
/// Within `waypointRadius` of the waypoint it heads for, it turns to the next one; after the
/// last it heads for the first again, and unless `loop` is set it switches itself off there
/// (Trucktrigger switches it back on). It holds still while the endless-run rider is stopped;
/// in a scene without that rider nothing holds it.
class Loopmove : public Component {
public:
    // Scene configuration.
    /// The points to drive through, in order; only their positions count.
    std::vector<Ref<GameObject>> waypoints;
    float waypointRadius = 1.0f;
    bool loop = false;
    /// Units per second of game time.
    float speed = 2.0f;

    // State.
    /// Index into `waypoints` of the one it heads for.
    int current = 0;

    std::string typeName() const override { return "Loopmove"; }
    void update() override;

private:
    /// The waypoint headed for; null (after a log line, switching off) when the scene gave
    /// none or it is gone.
    GameObject* target();
    /// Turns to the next waypoint; false when the cycle ended and the mover switched off.
    bool advance();
};

}  // namespace lr
