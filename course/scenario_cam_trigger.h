#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

/// Keeps two scenery blocks ahead of the camera along x: as the camera passes the trigger the
/// blocks leapfrog one another, 91 apart. With d = the trigger's x less the camera's x, every
/// frame and in this order: d > 30 puts block 2 91 before block 1; d > 100 puts block 1 91
/// before block 2; d < 20 puts block 2 91 past block 1; d < -60 puts block 1 91 past block 2.
/// Block 2 keeps its own y and z through every move, also when block 1 is moved.
class ScenarioCamTrigger : public Component {
public:
    static constexpr float kStep = 91.0f;
    static inline ScenarioCamTrigger* me = nullptr;

    Ref<GameObject> scenario1, scenario2;
    Ref<GameObject> scenario1Trigger, scenario2Trigger;

    std::string typeName() const override { return "ScenarioCamTrigger"; }
    void start() override;
    void update() override;
    void onDestroy() override;

    glm::vec3 scenario1Start{0.0f}, scenario2Start{0.0f};
};

}  // namespace lr
