#pragma once

#include "platform/core/component.h"

namespace lr {

/// Keeps the menu's design in view on any screen: at 16:9 and wider the camera shows the
/// design height; on narrower screens at least `halfWidth` across (the narrowest width the
/// menus are laid out for, menu_layout::kNarrowestHalfWidth), and a tall screen's extra height
/// shows more sky and floor. MenuAnchor moves the groups of buttons into what is in view.
class MenuCameraFit : public Component {
public:
    /// Half the design's height and the narrowest half-width kept in view on the interface
    /// plane, and the plane's distance.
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
