#pragma once

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;

/// The relay screen's bar: its fill grows from the left with the relay's loading progress.
class LoadingBar : public Component {
public:
    Ref<GameObject> fill;
    /// The fill's full width, in its parent's units.
    float fullWidth = 1;

    void lateUpdate() override;
    std::string typeName() const override { return "LoadingBar"; }
};

}  // namespace lr
