#pragma once

#include "platform/core/component.h"

namespace lr {

/// Lets an impatient player skip the start-up screen: a tap, a click or Enter goes on to
/// the scene at build position 1 at once, as the timer would.
class SplashSkip : public Component {
public:
    void update() override;
    std::string typeName() const override { return "SplashSkip"; }

private:
    bool skipped_ = false;
};

}  // namespace lr
