#pragma once

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;

/// An orbiting follow camera: it keeps `orbitDistance` behind "Lookcam" along a yaw that
/// turns towards the target's by the shortest way, at a height that eases up to the target's.
class camfollow : public Component {
public:
    /// Shared by every instance: the orbit's offset from the target's yaw, and its height.
    static inline float angle = 0;
    static inline float height = 2;

    float orbitDistance = 10;
    float heightDamping = 2;
    float rotationDamping = 3;
    Ref<GameObject> lookTarget;

    std::string typeName() const override { return "camfollow"; }
    void start() override;
    void update() override;

    /// The turn from `currentYaw` to `wantedYaw` (degrees) the short way: -180..180.
    static float shortestTurn(float currentYaw, float wantedYaw);
};

}  // namespace lr
