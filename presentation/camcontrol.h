#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace lr {

/// The run camera's controller: the opening timeline's flags the rider clears, and the follow
/// camera's switch and reset that the rider's respawn uses.
class Camcontrol : public Component {
public:
    static inline Camcontrol* Mee = nullptr;

    /// The opening timeline is still moving the camera.
    bool Ismoving = true;
    /// The camera is still on its way to the follow position.
    bool Isgoto = true;
    /// Follow the rider; off while a respawn puts the rider back.
    bool following = true;

    void awake() override { Mee = this; }
    void onDestroy() override {
        if (Mee == this) Mee = nullptr;
    }
    std::string typeName() const override { return "Camcontrol"; }

    /// Puts the camera back behind `groundPoint` at once (after a respawn).
    void resetTo(const glm::vec3& groundPoint) { resetPoint = groundPoint, resetPending = true; }
    glm::vec3 resetPoint{0.0f};
    bool resetPending = false;
    /// The normal view again after a fail view.
    bool failView = false;
};

}  // namespace lr
