#pragma once

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class Animator;

/// Turns the menu's idle-move number ("Count", 0 to 2) into one of the rider's street poses,
/// so a rider on a stand shifts its weight, crouches or leans while the player browses.
class IdlePoses : public Component {
public:
    Ref<Animator> rider;
    Ref<Animator> board;

    /// Declares "Count" on both animators; call once they are set.
    void declare();
    void update() override;
    std::string typeName() const override { return "IdlePoses"; }
};

}  // namespace lr
