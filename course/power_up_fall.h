#pragma once

#include <string>

#include "platform/core/component.h"

namespace lr {

/// A power-up dropped onto the course: from wherever it is put it falls under gravity to its
/// resting height over the track, then turns slowly where it lies, so the player sees it come.
/// Put high again, it falls again.
class PowerUpFall : public Component {
public:
    float restHeight = 1.8f;      ///< world y it comes to rest at
    float gravity = 60.0f;        ///< units per second squared
    float turnPerSecond = 90.0f;  ///< degrees about y while it lies

    std::string typeName() const override { return "PowerUpFall"; }
    void update() override;

private:
    float fallSpeed_ = 0;
    float turned_ = 0;
};

}  // namespace lr
