#pragma once

#include "platform/core/component.h"

namespace lr {

/// The straight-track rider's magnet catcher ("Magnetobj"): a wide trigger on a body of its
/// own, so what it reaches is not met by the rider's own rules. While the magnet runs, every
/// coin it reaches is taken by the live rider.
class MagnetCatcher : public Component {
public:
    std::string typeName() const override { return "MagnetCatcher"; }
    void onTriggerEnter(Collider& other) override;
};

}  // namespace lr
