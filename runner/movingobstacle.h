#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;
class Rigidbody;

/// A vehicle of the editor-level course, on a body of its own. Once the rider has passed it by
/// 50 it comes back ahead of the rider (400 or 600 further on, or 800 too when `isBackward`);
/// when it has an obstacle within 300 ahead, or lands in or hits one far enough ahead of the
/// rider, it jumps forward so that it never blocks the course where the rider cannot pass.
///
/// The rider is taken 1 s after start: the scene's `rider`, else the followed rider
/// (runner/straight_rider.h).
class MovingObstacle : public Component {
public:
    static constexpr std::array<float, 3> kRespawnOffsets{400, 600, 800};
    static constexpr float kPassedBy = 50.0f;
    static constexpr float kLookAhead = 300.0f;
    static constexpr float kJumpAhead = 700.0f;
    static constexpr float kResetHeight = 35.0f;
    static constexpr float kLowHeight = 10.0f;
    static constexpr float kShortHop = 60.0f;
    static constexpr int kMinHop = 300;
    static constexpr int kMaxHop = 700;  ///< exclusive
    /// How far ahead of the rider it must be for trigger and collision moves.
    static constexpr float kTriggerLead = 250.0f;
    static constexpr float kCollisionLead = 350.0f;
    static constexpr float kGroundRaise = 1.0f;
    static constexpr float kRiderAfter = 1.0f;

    // Scene configuration.
    bool isBackward = false;
    Ref<GameObject> rider;

    // State.
    bool onRamp = false;

    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "MovingObstacle"; }

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionStay(const Collision& collision) override;

    /// Takes the rider to follow.
    void Findrider();

private:
    Rigidbody* body() const;
    /// How far the vehicle is ahead of the rider along z; 0 while no rider is known.
    float lead() const;
    void respawnAhead();
    void jumpForward(float distance, float height);
    void hopForward(float height);
    void resetRotation();

    bool riderKnown_ = false;
};

}  // namespace lr
