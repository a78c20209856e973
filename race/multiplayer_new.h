#pragma once

#include <string>

#include "platform/core/component.h"

namespace lr {

/// A component with no behaviour: a marker the multiplayer objects carry.
class Multiplayer_New : public Component {
public:
    std::string typeName() const override { return "Multiplayer_New"; }
};

}  // namespace lr
