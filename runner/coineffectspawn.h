#pragma once

#include "platform/core/component.h"

namespace lr {

/// On a flash object (the coin flash, the HUD's power-up effects): every time it is shown it
/// hides itself again 1 s of game time later.
class coineffectspawn : public Component {
public:
    static constexpr float kShownSeconds = 1.0f;

    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "coineffectspawn"; }

    void onEnable() override;
    void onDisable() override;

    /// Hides the flash.
    void Disableit();
};

}  // namespace lr
