#pragma once

#include "platform/core/component.h"

namespace lr {

/// Marks an object as an obstacle, so code can find obstacles by type. It has no behaviour;
/// contacts tell obstacles apart by tag and layer.
class Obstacle : public Component {
public:
    std::string typeName() const override { return "Obstacle"; }
};

}  // namespace lr
