#pragma once

#include "platform/core/component.h"

namespace lr {

/// The start-up scene's timer: five game seconds after it is made, it takes the player on to
/// the scene at build position 1.
class CaTimer : public Component {
public:
    static constexpr double kDelaySeconds = 5.0;

    void awake() override;

private:
    Routine waitThenLoad();
};

}  // namespace lr
