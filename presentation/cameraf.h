#pragma once

#include <functional>
#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;

/// What the follow camera needs to know of the rider it follows. The rider lives in a folder
/// that builds on this one, so the scene hands the camera a reader instead of the rider.
struct RiderMotion {
    bool jumping = false;   ///< airborne by a jump: the camera keeps its height
    bool boosting = false;  ///< booster flight: the camera keeps up at once
    float speed = 0;        ///< forward speed, units per second
};

/// Follows the rider from behind, every physics step, once the opening timeline hands over
/// (7.5 s after it is made). It eases towards a point `followDistance` behind the rider and
/// `followHeight` above it at a rate that grows with the rider's speed.
class Cameraf : public Component {
public:
    static inline Cameraf* Mee = nullptr;

    glm::vec3 Initialpos{0.0f};
    bool Nowfollow = false;
    Ref<GameObject> followTarget;
    float followDistance = 10;
    float followRate = 0;
    std::function<RiderMotion()> readRider;

    // The view's shape. These defaults are the classic rider's; a scene drawn at another
    // scale sets its own (see the run scene).
    float startDistance = 10;  ///< behind the rider for the first 3 s
    float nearDistance = 5;    ///< behind the rider from then on, and after a snap
    float followHeight = 8;
    float pitch = 20;      ///< degrees the camera looks down while following
    float snapPitch = 10;  ///< degrees it looks down right after a snap

    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "Cameraf"; }

    void awake() override;
    void fixedUpdate() override;
    void onDestroy() override;

    void Resetpos();
    void Makezvalue();
    void Findplayer();
    /// Puts the camera straight behind `point` (a respawn), looking down a little.
    void SnapBehind(const glm::vec3& point);

    /// One follow step of `dt` seconds: the move, then the rate update.
    void followStep(float dt);
};

}  // namespace lr
