#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace lr {

/// A test rig: its "Shake" button shakes the camera around where it stood, dying away.
class cameraShake : public Component {
public:
    static constexpr float kStartIntensity = 0.3f;
    static constexpr float kDecay = 0.002f;

    float shake_intensity = 0;
    float shake_decay = 0;

    std::string typeName() const override { return "cameraShake"; }
    void update() override;
    void onGui() override;
    void Shake();

private:
    glm::vec3 originPosition_{0.0f};
    glm::quat originRotation_{1, 0, 0, 0};
};

}  // namespace lr
