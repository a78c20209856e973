#pragma once

#include "platform/core/component.h"

namespace lr {

/// A tappable object that shares the game: a tap on it writes "touched" and asks the live
/// GameConfigs2015 to share.
class dummy : public Component {
public:
    void update() override;
    std::string typeName() const override { return "dummy"; }
};

}  // namespace lr
