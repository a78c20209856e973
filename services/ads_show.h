#pragma once

#include "platform/core/component.h"

namespace lr {

/// Offers the ad manager's request to a scene: showInterstitial() (also by name, for a
/// button's handler) asks the live AdMediationManager; without one it does nothing.
class AdsShow : public Component {
public:
    void showInterstitial();
    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "AdsShow"; }
};

}  // namespace lr
