#pragma once

#include "platform/core/component.h"

namespace lr {

/// A booster pick-up of editor levels. It keeps itself out of other things: while it overlaps
/// anything that is not ground it moves 20 forward, and while it overlaps an obstacle it also
/// stops the straight-track rider's forward run (both apply to an obstacle, so it moves 40).
/// Without a live straight-track rider the stop does nothing.
class Booster : public Component {
public:
    static constexpr float kStepAhead = 20.0f;

    std::string typeName() const override { return "Booster"; }
    void onTriggerStay(Collider& other) override;

private:
    void stepAhead();
};

}  // namespace lr
