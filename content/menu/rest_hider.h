#pragma once

#include "platform/core/component.h"

namespace lr {

/// Hides a sliding pop-up while it rests at its way-out spot. On tall screens the spot a
/// pop-up slides out to can still be in view; this keeps it out of sight there, and shows it
/// again as soon as it moves towards the screen.
class RestHider : public Component {
public:
    /// The axis (0 x, 1 y) and value of the way-out spot, in the space of the pop-up's parent
    /// (the world's for a root), and how near counts as there.
    int axis = 1;
    float restAt = 0;
    float nearEnough = 0.02f;

    void lateUpdate() override;
    std::string typeName() const override { return "RestHider"; }
};

}  // namespace lr
