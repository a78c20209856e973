#pragma once

#include "platform/core/component.h"

namespace lr {

/// On a coin: when the rider touches it, a "CoinEffect" resource (the coin burst) is made
/// 2 above the coin with the coin's rotation and destroyed 1 s of game time later. The burst
/// is the one thing a run makes and destroys as it goes; everything else is moved or hidden.
class coineffect : public Component {
public:
    static constexpr const char* kResource = "CoinEffect";
    static constexpr float kRaise = 2.0f;
    static constexpr float kLifeSeconds = 1.0f;

    std::string typeName() const override { return "coineffect"; }
    void onTriggerEnter(Collider& other) override;
};

}  // namespace lr
