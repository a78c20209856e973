#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;

/// The charge of a bomb or a dynamite piece: the first time the straight-track rider enters it,
/// the charge's model is hidden and a burst swells and vanishes in its place. Whether the rider
/// crashes is the rider's own rule (the charge is tagged "Obstacle"); this only makes it read
/// as a blast. Sits on the charge's trigger object.
class PieceBlast : public Component {
public:
    /// The physics layer of the rider that sets it off.
    int riderLayer = 8;
    /// What is hidden at the blast (the shell, the sticks), and the burst shown instead
    /// (inactive until then).
    Ref<GameObject> charge, burst;
    /// The burst's scale at its largest, and how long it swells and then stays, seconds.
    float burstScale = 9;
    static constexpr float kSwellSeconds = 0.35f;
    static constexpr float kShowSeconds = 0.6f;

    void onTriggerEnter(Collider& other) override;
    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "PieceBlast"; }

    /// Whether it has gone off.
    bool blown() const { return blown_; }
    /// Hides the burst; called by name once it has been shown.
    void EndBlast();

private:
    bool blown_ = false;
};

}  // namespace lr
