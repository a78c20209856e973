#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;
class Loopmove;

/// A trigger in front of a truck: the truck stands still until the rider enters, then drives
/// its waypoints for `Resettime` seconds of game time and is put back where it stood.
class Trucktrigger : public Component {
public:
    // Scene configuration.
    /// The truck; it carries a Loopmove.
    Ref<GameObject> Truckobj;
    float Resettime = 10.0f;

    // State.
    /// The truck's local position at start, where Resetpos puts it back.
    glm::vec3 truckStart{0.0f};

    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "Trucktrigger"; }

    void start() override;
    void onTriggerEnter(Collider& other) override;

    /// Puts the truck back at its start and stops it.
    void Resetpos();

private:
    /// The truck's mover; null (after a log line) when the scene gave no truck with one.
    Loopmove* mover();

    bool warned_ = false;
};

}  // namespace lr
