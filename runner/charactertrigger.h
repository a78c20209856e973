#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace lr {

/// The rider-look changer pick-up. The rider decides the new look when its body hits this
/// one; the changer then moves out of the way, far behind the track, and stops there until
/// Loopingtrack drops it ahead again.
class Charactertrigger : public Component {
public:
    static constexpr glm::vec3 kOutOfTheWay{0, 0, -1000};

    std::string typeName() const override { return "Charactertrigger"; }
    void onCollisionEnter(const Collision& collision) override;
};

}  // namespace lr
