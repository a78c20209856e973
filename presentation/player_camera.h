#pragma once

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;

/// Turns the camera smoothly to look at its target; it never moves it.
class PlayerCamera : public Component {
public:
    Ref<GameObject> target;
    float smooth1 = 6;

    std::string typeName() const override { return "PlayerCamera"; }
    void update() override;
};

}  // namespace lr
