#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;

/// A spinning coin of the editor-level course. It turns about x by a step drawn at start
/// (degrees per frame, so each coin spins a little differently). A coin that has fallen
/// below y = -30 once the rider is known is stopped and put back at height 35; 2 s after the
/// rider takes it, it is put back where it started.
///
/// The rider is taken 2 s after start (when the run's camera has found it): the scene's
/// `rider`, else the followed rider (runner/straight_rider.h).
class cointRotation : public Component {
public:
    static constexpr float kMinSpin = 1.2f;
    static constexpr float kMaxSpin = 1.6f;
    static constexpr float kRiderAfter = 2.0f;
    static constexpr float kLostBelow = -30.0f;
    static constexpr float kResetHeight = 35.0f;
    static constexpr float kBackAfter = 2.0f;

    Ref<GameObject> rider;

    // State.
    float spinStep = 0;
    glm::vec3 startPosition{0.0f};
    glm::vec3 startLocalPosition{0.0f};

    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "cointRotation"; }

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

    /// Takes the rider to watch.
    void Findrider();
    /// Back at the start position.
    void Backtostart();

private:
    bool riderKnown_ = false;
};

}  // namespace lr
