#pragma once

#include "platform/core/component.h"

namespace lr {

/// Keeps the menu's design in view on any screen, showing what MenuAnchor lays the groups of
/// buttons out in (MenuAnchor::viewHalfHeight): at 16:9 and wider the design height, on
/// narrower screens more sky and floor.
class MenuCameraFit : public Component {
public:
    /// The interface plane's distance from the camera.
    float distance = 4;

    void awake() override { fit(); }
    void lateUpdate() override { fit(); }
    std::string typeName() const override { return "MenuCameraFit"; }

    /// The vertical field of view, degrees, that fits the design on a screen of that aspect.
    static float fieldOfViewFor(float aspect, float distance);

private:
    void fit();
};

}  // namespace lr
