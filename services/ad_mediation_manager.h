#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/services/ad_sdks.h"
#include "services/interstitial_pacing.h"

namespace lr {

class SecondaryAdListener;
class SecondaryMediationListener;

/// Shows full-screen interstitials through the two ad networks (engine().system<AdSdks>()):
/// the secondary one first when it is keyed, else the primary one, which keeps one
/// interstitial loading or loaded and retries a failed load after 2, 4, 8, 16, 32 and then
/// 64 s. Reports ad events to analytics and, in test mode, sends the first-launch postback
/// once. One per process: its object survives loads, and a second one destroys its own
/// object at once.
///
/// The rider asks at a crash (noteRunEnded, then showInterstitial) and the menu when its
/// settings open. The pacing rules keep a new player and a busy one from being nagged: a
/// show they refuse is a log line and nothing else.
class AdMediationManager : public Component, public PrimaryAdEvents {
public:
    /// The live instance; null when there is none.
    static AdMediationManager* instance;

    // Scene data, set before the component wakes.
    bool isTestAds = false;       ///< test ids, the secondary network's test screen, the postback
    bool isNeedToload = false;    ///< load build position 1 when the component starts
    std::string secondarySdkKey;  ///< empty switches the secondary network off
    std::string secondaryPlacement;
    std::string primarySdkKey;
    std::string interstitialAdUnitId;
    /// The install postback's endpoint (http(s), checked by the configuration); empty: none.
    std::string postbackEndpoint;
    InterstitialPacingRules pacing;

    AdMediationManager();
    ~AdMediationManager() override;

    void awake() override;
    void start() override;
    void onDestroy() override;
    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "AdMediationManager"; }

    /// Shows an interstitial if the pacing allows one and a network has one (see the class).
    void showInterstitial();
    /// The primary network's ready interstitial, or a load when there is none.
    void showPrimaryInterstitial();
    /// Asks the primary network to load an interstitial; also called by name for a retry.
    void LoadInterstitialAd();
    /// A run ended in a crash: counted in the store for the pacing rules.
    void noteRunEnded();

    /// Consecutive failed loads of the primary network.
    int loadRetryCount() const { return loadRetryCount_; }
    /// Seconds until the retry after `failures` failed loads: 2^min(6, failures).
    static float retryDelay(int failures);

    // The primary network's events.
    void onSdkInitialized() override;
    void onInterstitialLoaded(const std::string& adUnit) override;
    void onInterstitialLoadFailed(const std::string& adUnit, const AdError& error) override;
    void onInterstitialDisplayed(const std::string& adUnit) override;
    void onInterstitialClicked(const std::string& adUnit) override;
    void onInterstitialHidden(const std::string& adUnit) override;
    void onInterstitialDisplayFailed(const std::string& adUnit, const AdError& error) override;

private:
    void startSecondary(const std::string& appId, const std::string& placement);
    bool pacingAllows();
    Routine sendFirstLaunchPostback();
    AdSdks* sdks();

    int loadRetryCount_ = 0;
    bool live_ = false;
    InterstitialPacing pacing_;
    std::unique_ptr<SecondaryAdListener> secondaryListener_;
    std::unique_ptr<SecondaryMediationListener> mediationListener_;
};

}  // namespace lr
