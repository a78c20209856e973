#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;

/// A plain chase camera behind and above the rider. It keeps the rider's height and depth
/// exactly but eases sideways, so a lane change reads as the rider moving, not the world.
class FollowCamera : public Component {
public:
    Ref<GameObject> target;  ///< found by the tag "Player" when unset
    glm::vec3 offset{0.0f, 9.0f, -17.0f};
    glm::vec3 lookAhead{0.0f, 2.0f, 16.0f};
    /// Share of the sideways distance made up per second.
    float sideways = 6.0f;

    void lateUpdate() override;
    std::string typeName() const override { return "FollowCamera"; }

private:
    float x_ = 0.0f;
};

}  // namespace lr
