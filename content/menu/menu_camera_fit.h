#pragma once

#include "platform/core/component.h"

namespace lr {

/// Keeps the menu's design width in view on any screen: at 16:9 and wider the camera shows
/// the design height; on narrower (portrait) screens it widens its field of view until the
/// design width fits across, and the extra height shows more sky and floor.
class MenuCameraFit : public Component {
public:
    /// Half the design's height and width on the interface plane, and the plane's distance.
    float halfHeight = 1;
    float halfWidth = 1.78f;
    float distance = 4;

    void awake() override { fit(); }
    void lateUpdate() override { fit(); }
    std::string typeName() const override { return "MenuCameraFit"; }

    /// The vertical field of view, degrees, that fits the design on a screen of that aspect.
    static float fieldOfViewFor(float aspect, float halfHeight, float halfWidth, float distance);

private:
    void fit();
};

}  // namespace lr
