#pragma once

#include "platform/core/component.h"

namespace lr {

/// An alternative control that pushes a physics object sideways: by the device's tilt, or by
/// the arrow keys and two on-screen buttons once tilt mode is switched off. It drives nothing
/// of the rider; scenes may carry it for a tilt-steered object.
class playerControl : public Component {
public:
    bool Tiltmode = true;
    float Pushforce = 60;
    float accelerationX = 0;  ///< the accelerometer's x, last physics step

    std::string typeName() const override { return "playerControl"; }
    void fixedUpdate() override;
    void onGui() override;

    /// The object hangs on a hinge until the Down arrow lets it go.
    bool hinged = true;

private:
    bool rightHeld_ = false;  ///< the on-screen buttons, as the last interface pass saw them
    bool leftHeld_ = false;
    std::string accelText_;
};

}  // namespace lr
