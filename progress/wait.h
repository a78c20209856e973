#pragma once

#include <string>

#include "platform/core/component.h"

namespace lr {

/// Moves on to `NextScene` 0.3 s of scaled game time after it is made; with the game frozen
/// (time scale 0) it waits for ever.
class Wait : public Component {
public:
    static inline std::string NextScene = "MainMenu";
    static constexpr double kDelaySeconds = 0.3;

    void awake() override;
    std::string typeName() const override { return "Wait"; }

private:
    Routine waitThenLoad();
};

}  // namespace lr
