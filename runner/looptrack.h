#pragma once

#include "platform/core/component.h"

namespace lr {

/// Scrolls its object backwards, a fixed 0.5 units along -z every frame (not per second, so
/// the scroll speed follows the frame rate, as the scenery it dresses was tuned for). It holds
/// still while game time does (time scale 0).
class LoopTrack : public Component {
public:
    static constexpr float kStepPerFrame = 0.5f;

    std::string typeName() const override { return "LoopTrack"; }
    void update() override;
};

}  // namespace lr
