#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;

/// A test rig's camera: it leans towards one of two fixed points (one while the test
/// vehicle's wheels are off the ground), then chases `player` + `relCameraPos` and turns to it.
/// Its "Lerp" button does nothing.
class camera : public Component {
public:
    static constexpr glm::vec3 kAirPoint{1327, 23, 75};
    static constexpr glm::vec3 kGroundPoint{1304, 23, 30};

    float smooth = 3;
    Ref<GameObject> player;
    glm::vec3 relCameraPos{0, 4, -8};
    bool wheelsOffGround = false;  ///< set by the test vehicle

    std::string typeName() const override { return "camera"; }
    void fixedUpdate() override;
    void onGui() override;
};

}  // namespace lr
