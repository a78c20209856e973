/*
 * Runs interstitials over two ad networks. awake() claims the single instance, starts the
 * secondary network when test mode or a key calls for it, then subscribes to and initialises the
 * primary one, whose callbacks keep its loads going. showInterstitial() passes the pacing gate,
 * tries the secondary network and falls back to the primary. The live_ flag tells the instance
 * from a duplicate, whose show calls and teardown must leave the networks and the instance pointer
 * alone.
 */
#include "services/ad_mediation_manager.h"

#include <algorithm>
#include <cmath>

#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/store/store_system.h"
#include "services/analytics_singleton.h"
#include "services/secondary_ad_listener.h"
#include "services/secondary_mediation_listener.h"

namespace lr {
namespace {

// What the secondary network is started with in test mode: its test app and placement.
constexpr const char* kTestId = "0";
// Caps the exponent: after 9 failures the wait is still 2^6 = 64 s, so retries go on at a steady
// pace.
constexpr int kLongestRetryStep = 6;

AnalyticsSingleton* analytics() {
    return AnalyticsSingleton::instance;
}

}  // namespace

AdMediationManager* AdMediationManager::instance = nullptr;

AdMediationManager::AdMediationManager() = default;
// Defaulted here rather than in the header, because destroying the unique_ptr members needs the
// complete listener types, which the header just forward-declares.
AdMediationManager::~AdMediationManager() = default;

const HandlerTableBase* AdMediationManager::handlers() const {
    static const HandlerTable<AdMediationManager> table({
        {"LoadInterstitialAd", &AdMediationManager::LoadInterstitialAd},
    });
    return &table;
}

float AdMediationManager::retryDelay(int failures) {
    return std::ldexp(1.0f, std::min(kLongestRetryStep, failures));
}

AdSdks* AdMediationManager::sdks() {
    AdSdks* found = engine().system<AdSdks>();
    return found;
}

void AdMediationManager::awake() {
    if (instance) {
        engine().destroy(gameObject());
        // A duplicate leaves with live_ still false, which turns its start() and onDestroy() into
        // no-ops.
        return;
    }
    instance = this;
    live_ = true;
    engine().dontDestroyOnLoad(gameObject());
    pacing_ = InterstitialPacing(pacing);
    AdSdks* networks = sdks();
    if (!networks) {
        log().write("AdMediationManager: no ad networks in this program; no interstitials");
        return;
    }
    if (isTestAds) {
        if (!progressStore(engine()).hasKey(SavedKeys::FirstLaunchSentKey)) {
            startRoutine("sendFirstLaunchPostback", sendFirstLaunchPostback());
        }
        startSecondary(kTestId, kTestId);
        networks->secondary().showTestScreen();
    } else if (!secondarySdkKey.empty()) {
        startSecondary(secondarySdkKey, secondaryPlacement);
    }
    PrimaryAdSdk& primary = networks->primary();
    // Subscribed before initialize(), so that onSdkInitialized(), which asks for the first load,
    // cannot be missed.
    primary.subscribe(this);
    primary.setSdkKey(primarySdkKey);
    primary.initialize();
}

// Needs sdks() to be non-null, which awake() has checked before calling. Automatic requests are
// switched off, so an interstitial is requested explicitly at the end.
void AdMediationManager::startSecondary(const std::string& appId, const std::string& placement) {
    SecondaryAdSdk& secondary = sdks()->secondary();
    secondaryListener_ = std::make_unique<SecondaryAdListener>();
    mediationListener_ = std::make_unique<SecondaryMediationListener>();
    secondary.configure(appId);
    secondary.setAutomaticRequests(false);
    secondary.start(appId);
    secondary.setAdListener(secondaryListener_.get());
    secondary.setMediationListener(mediationListener_.get());
    secondary.requestInterstitial(placement);
}

void AdMediationManager::start() {
    if (live_ && isNeedToload) engine().loadScene(1);
}

void AdMediationManager::onDestroy() {
    if (!live_) return;
    if (AdSdks* networks = sdks()) {
        // The networks were given raw pointers to this component and its listeners; they are
        // cleared here, before those objects are destroyed.
        networks->primary().subscribe(nullptr);
        if (secondaryListener_) {
            networks->secondary().setAdListener(nullptr);
            networks->secondary().setMediationListener(nullptr);
        }
    }
    if (instance == this) instance = nullptr;
}

void AdMediationManager::noteRunEnded() {
    progressStore(engine()).addInt(SavedKeys::RunsEndedKey, 1);
}

bool AdMediationManager::pacingAllows() {
    std::string why;
    // The run count comes from the store rather than from this object, and the clock is the
    // unscaled one, so changing the game's time scale does not stretch the pacing.
    const int runs = progressStore(engine()).getInt(SavedKeys::RunsEndedKey);
    if (pacing_.allows(runs, time().unscaledTime, why)) return true;
    log().write("AdMediationManager: no interstitial now: " + why);
    return false;
}

void AdMediationManager::showInterstitial() {
    AdSdks* networks = live_ ? sdks() : nullptr;
    if (!networks) return;
    if (isTestAds) {
        // The test screen is the developer's; the pacing is there for players.
        networks->secondary().showTestScreen();
        return;
    }
    if (!pacingAllows()) return;
    SecondaryAdSdk& secondary = networks->secondary();
    // Without a key the secondary network was not started, so it is not asked. A keyed one with no
    // ad ready falls through to the primary.
    if (!secondarySdkKey.empty() && secondary.hasInterstitial(secondaryPlacement)) {
        pacing_.shown(time().unscaledTime);
        secondary.showInterstitial(secondaryPlacement);
        return;
    }
    showPrimaryInterstitial();
}

void AdMediationManager::showPrimaryInterstitial() {
    AdSdks* networks = live_ ? sdks() : nullptr;
    if (!networks) return;
    PrimaryAdSdk& primary = networks->primary();
    if (!primary.isInterstitialReady(interstitialAdUnitId)) {
        // Nothing is shown for this request; the load serves a later one.
        LoadInterstitialAd();
        return;
    }
    pacing_.shown(time().unscaledTime);
    // The show is logged once, when the network says the ad is up (onInterstitialDisplayed):
    // logging the request as well would count every primary show twice.
    primary.showInterstitial(interstitialAdUnitId);
}

void AdMediationManager::LoadInterstitialAd() {
    if (AdSdks* networks = live_ ? sdks() : nullptr) {
        networks->primary().loadInterstitial(interstitialAdUnitId);
    }
}

void AdMediationManager::onSdkInitialized() {
    LoadInterstitialAd();
}

void AdMediationManager::onInterstitialLoaded(const std::string& /*adUnit*/) {
    // A success ends the streak: the next failure waits 2 s again, whatever the earlier count.
    loadRetryCount_ = 0;
    if (analytics()) analytics()->logAdStart();
}

void AdMediationManager::onInterstitialLoadFailed(const std::string& /*adUnit*/,
                                                  const AdError& error) {
    // Counted before the delay is computed, so the first failure waits 2^1 = 2 s and the third 2^3
    // = 8 s.
    ++loadRetryCount_;
    const float delay = retryDelay(loadRetryCount_);
    log().write("AdMediationManager: interstitial load failed (" + error.message +
                "); trying again in " + std::to_string(static_cast<int>(delay)) + " s");
    invoke("LoadInterstitialAd", delay);
}

void AdMediationManager::onInterstitialDisplayed(const std::string& /*adUnit*/) {
    if (analytics()) analytics()->logAdShow();
}

void AdMediationManager::onInterstitialClicked(const std::string& /*adUnit*/) {
    if (analytics()) analytics()->logAdClick();
}

void AdMediationManager::onInterstitialHidden(const std::string& /*adUnit*/) {
    // A shown interstitial is used up, so the next one is requested as soon as this one closes.
    LoadInterstitialAd();
}

void AdMediationManager::onInterstitialDisplayFailed(const std::string& /*adUnit*/,
                                                     const AdError& error) {
    log().write("AdMediationManager: interstitial could not show (" + error.message + ")");
    LoadInterstitialAd();
}

}  // namespace lr
