#pragma once

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class Camera;

/// Drags its object's rigid body with the finger: once the object is touched, every physics
/// step moves the body by the pointer's movement since the step before, 0.04 world units a
/// pixel in X and Y, until the pointer is released or any touch ends. Main thread only.
class Drag2 : public Component {
public:
    /// World units the body moves per pixel of pointer movement.
    static constexpr float kPixelsToWorld = 0.04f;

    /// Kept from the scene data; only the movement above acts.
    int normalCollisionCount = 1;
    float moveLimit = 0.1f;
    float collisionMoveFactor = 0.01f;
    bool freezeRotationOnDrag = true;
    float addHeightWhenClicked = 0;
    /// The camera touches are cast from; the main camera when not set.
    Ref<Camera> cam;
    static inline bool ishit1 = true;
    /// Set when a drag stops.
    static inline bool dragStops = false;

    bool following() const { return following_; }

    std::string typeName() const override { return "Drag2"; }
    void start() override;
    void update() override;
    void fixedUpdate() override;

private:
    bool touchedMe(glm::vec2 pointer) const;
    void stop();

    bool following_ = false;
    glm::vec2 previous_{0.0f};
};

}  // namespace lr
