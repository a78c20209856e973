#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;

/// A flying coin from the Poolmanager: while active it closes in on the rider, a share of the
/// remaining way each frame, and switches itself off 0.75 s of game time after it was
/// activated.
class Coinspawn : public Component {
public:
    static constexpr float kFlightSeconds = 0.75f;
    /// Share of the remaining way covered per second of game time (clamped to all of it).
    static constexpr float kHoming = 10.0f;

    /// The object tagged "Player" whose transform the coin flies to; found when the coin is
    /// first activated if the scene left it empty.
    Ref<GameObject> Playermove;
    /// The rider's position at the spawn, set by the pool. The flight follows the rider
    /// itself, not this.
    glm::vec3 Movepos{0.0f};

    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "Coinspawn"; }

    void onEnable() override;
    void onDisable() override;
    void update() override;

    /// Ends the flight: the coin goes back to the pool.
    void Deactivate();
};

}  // namespace lr
