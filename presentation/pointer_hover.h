#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/physics/pointer_raycaster.h"

namespace lr {

/// Tells the scene's objects when a mouse pointer comes over them and leaves them
/// (onMouseEnter / onMouseExit), through a ray from the main camera, so hover looks such as
/// HoverEffect answer a desktop player. A finger on a touch screen hovers over nothing: while
/// one is down, whatever was under the pointer hears that it left.
class PointerHover : public Component {
public:
    /// How far the pointer reaches from the camera, world units.
    float reach = 1000.0f;

    std::string typeName() const override { return "PointerHover"; }
    void update() override;

private:
    std::unique_ptr<PointerRaycaster> raycaster_;
};

}  // namespace lr
