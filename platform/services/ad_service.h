#pragma once

#include "platform/core/engine_system.h"

namespace lr {

/// Interstitial advertising. This build has no ad network; the service only counts what the
/// game asked for, so tests can check that a crash asked once.
class AdService : public EngineSystem {
public:
    /// Shows an interstitial if one is loaded; with no network nothing ever is.
    virtual void showInterstitialIfReady() { ++interstitialRequests_; }
    int interstitialRequests() const { return interstitialRequests_; }

private:
    int interstitialRequests_ = 0;
};

}  // namespace lr
