#pragma once

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;

/// A tilted follow camera: it eases sideways and up to the target but keeps an exact depth
/// `distance` from it, and holds at the start line while the target is still behind it
/// (z below 0).
class CameraFollow : public Component {
public:
    static inline CameraFollow* instace = nullptr;

    float height = 2.5f;
    float angle = 15;
    float distance = -4;
    Ref<GameObject> target;

    std::string typeName() const override { return "CameraFollow"; }
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;
};

}  // namespace lr
