#pragma once

#include "platform/core/component.h"

namespace lr {

/// A "Home" button with its own tap handling: a tap on the object named "Home" goes back to
/// the menu. Its ray has no length limit.
class settings : public Component {
public:
    void update() override;
    std::string typeName() const override { return "settings"; }
};

}  // namespace lr
