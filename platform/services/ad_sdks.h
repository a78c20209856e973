#pragma once

#include <string>

#include "platform/core/engine_system.h"

namespace lr {

/// Why an ad network could not load or show an interstitial.
struct AdError {
    int code = 0;
    std::string message;
};

/// What the primary (mediation) network tells its subscriber. Every call arrives on the main
/// thread, in a later frame than the request that caused it, as a phone SDK's would.
class PrimaryAdEvents {
public:
    virtual ~PrimaryAdEvents() = default;
    virtual void onSdkInitialized() {}
    virtual void onInterstitialLoaded(const std::string& /*adUnit*/) {}
    virtual void onInterstitialLoadFailed(const std::string& /*adUnit*/, const AdError&) {}
    virtual void onInterstitialDisplayed(const std::string& /*adUnit*/) {}
    virtual void onInterstitialClicked(const std::string& /*adUnit*/) {}
    virtual void onInterstitialHidden(const std::string& /*adUnit*/) {}
    virtual void onInterstitialDisplayFailed(const std::string& /*adUnit*/, const AdError&) {}
};

/// An ad-mediation network as the game uses it: initialise once with a key, then keep one
/// interstitial per ad unit loading or loaded and show it. Main thread only.
class PrimaryAdSdk {
public:
    virtual ~PrimaryAdSdk() = default;
    /// The one subscriber of the events above, or null to stop hearing them. The subscriber
    /// must unsubscribe before it goes.
    virtual void subscribe(PrimaryAdEvents* events) = 0;
    virtual void setSdkKey(const std::string& key) = 0;
    /// Starts initialising; onSdkInitialized() follows once it is done.
    virtual void initialize() = 0;
    virtual bool initialized() const = 0;
    /// Loads an interstitial for `adUnit`: onInterstitialLoaded or ...LoadFailed follows.
    virtual void loadInterstitial(const std::string& adUnit) = 0;
    virtual bool isInterstitialReady(const std::string& adUnit) const = 0;
    /// Shows the loaded interstitial: ...Displayed (then ...Clicked, ...Hidden) or
    /// ...DisplayFailed follows.
    virtual void showInterstitial(const std::string& adUnit) = 0;
};

/// Ad events of the secondary interstitial network, for the game's listener.
class SecondaryAdEvents {
public:
    virtual ~SecondaryAdEvents() = default;
    virtual void onAdShown(const std::string& /*placement*/) {}
    virtual void onAdClicked(const std::string& /*placement*/) {}
    virtual void onAdHidden(const std::string& /*placement*/) {}
    virtual void onAdShowFailed(const std::string& /*placement*/, const AdError&) {}
    virtual void onAdAvailable(const std::string& /*placement*/) {}
    virtual void onAdUnavailable(const std::string& /*placement*/) {}
    virtual void onRequestStarted(const std::string& /*placement*/) {}
};

/// The secondary network's reports about the networks it mediates.
class SecondaryMediationEvents {
public:
    virtual ~SecondaryMediationEvents() = default;
    virtual void onMediationLoaded(const std::string& /*network*/) {}
    virtual void onMediationFailed(const std::string& /*network*/, const AdError&) {}
};

/// A second interstitial network, tried before the primary when it is keyed. Main thread only;
/// events arrive in a later frame, on the main thread.
class SecondaryAdSdk {
public:
    virtual ~SecondaryAdSdk() = default;
    virtual void configure(const std::string& appId) = 0;
    /// Whether the network requests ads by itself; the game asks for each one.
    virtual void setAutomaticRequests(bool on) = 0;
    virtual void start(const std::string& appId) = 0;
    /// The listeners, or null to stop hearing them; they must unsubscribe before they go.
    virtual void setAdListener(SecondaryAdEvents* listener) = 0;
    virtual void setMediationListener(SecondaryMediationEvents* listener) = 0;
    virtual void requestInterstitial(const std::string& placement) = 0;
    virtual bool hasInterstitial(const std::string& placement) const = 0;
    virtual void showInterstitial(const std::string& placement) = 0;
    /// The network's own test screen, which says what it is configured with.
    virtual void showTestScreen() = 0;
};

/// The two ad networks of the program, as one engine system: a component reaches them with
/// `engine().system<AdSdks>()`. A program or test adds the backend it wants once, at start-up.
class AdSdks : public EngineSystem {
public:
    virtual PrimaryAdSdk& primary() = 0;
    virtual SecondaryAdSdk& secondary() = 0;
    /// Whether an interstitial (or the test screen) covers the game now.
    virtual bool showing() const = 0;
};

}  // namespace lr
