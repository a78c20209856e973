#pragma once

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;
class Rigidbody;

/// The landing sensor of a droppable pick-up (on the pick-up, whose collider is a trigger).
/// A dropped pick-up falls until its trigger touches "Ground" and rests there; one that lands
/// on an "Obstacle" is nudged 10 forward and falls on. The rider touching it parks it through
/// `Resetobj`.
class Groundtrigger : public Component {
public:
    /// How far along +z a pick-up that lands on an obstacle is moved.
    static constexpr float kObstacleNudge = 10.0f;
    /// A pick-up falling past this height is held there. Nothing reaches that deep: a rider
    /// who falls through a hole drops some 1,800 under the run's gravity in the 6 s before
    /// it respawns. Falling on for the rest of the run would only cost physics a body.
    static constexpr float kLostDepth = -2000.0f;

    /// Scene: the object carrying this pick-up's Destroypower.
    Ref<GameObject> Resetobj;

    std::string typeName() const override { return "Groundtrigger"; }
    void awake() override;
    void onTriggerEnter(Collider& other) override;
    void fixedUpdate() override;

private:
    void park();
    void nudgePastObstacle();

    double lastNudgeStep_ = -1;  ///< game time of the fixed step that last nudged it
    Ref<Rigidbody> body_;
};

}  // namespace lr
