/*
 * Sets up the ad network system and the long-lived service objects, each only if it is not there
 * yet. The ad network goes in first, then analytics, the ad manager and the game configs, with
 * settings copied from the content config and the pacing constants. Those settings are applied
 * only at creation, so a later call with another config changes nothing on live objects.
 */
#include "content/services/service_objects.h"

#include <memory>

#include "content/content_config.h"
#include "content/services/ad_pacing.h"
#include "content/services/house_ad_offers.h"
#include "platform/core/engine.h"
#include "platform/services/house_ad_network.h"
#include "services/ad_mediation_manager.h"
#include "services/analytics_singleton.h"
#include "services/game_configs_2015.h"

namespace lr {

void ensureAdNetworks(Engine& engine) {
    if (engine.system<AdSdks>()) return;
    HouseAdNetworkDef def;
    // The lambda holds the engine by reference, so the engine must outlive it. It builds the cards
    // anew on each call, so they follow the current coins and purchases.
    def.offers = [&engine] { return houseAdOffers(engine); };
    def.closableAfter = ad_pacing::kClosableAfter;
    engine.addSystem(std::make_unique<HouseAdNetwork>(engine, std::move(def)));
}

void ensureServiceObjects(Engine& engine, const ContentConfig& config) {
    ensureAdNetworks(engine);
    // Analytics first, so the ad manager's first events find it.
    if (!AnalyticsSingleton::instance) {
        engine.createObject("AnalyticsSingleton").addComponent<AnalyticsSingleton>();
    }
    if (!AdMediationManager::instance) {
        auto& ads = engine.createObject("AdMediationManager").addComponent<AdMediationManager>();
        ads.isTestAds = config.ads.testMode;
        // The splash's own timer moves on once its title has shown; loading at once would
        // cut the title off after one frame.
        ads.isNeedToload = false;
        ads.primarySdkKey = config.ads.primaryKey;
        ads.interstitialAdUnitId = config.ads.interstitialAdUnit;
        ads.secondarySdkKey = config.ads.secondaryKey;
        ads.secondaryPlacement = config.ads.secondaryPlacement;
        ads.postbackEndpoint = config.ads.postbackUrl;
        // Filled by position: free runs first, then the seconds between ads.
        ads.pacing = {ad_pacing::kFreeRuns, ad_pacing::kSecondsBetween};
    }
    if (!GameConfigs2015::mee) {
        auto& configs = engine.createObject("GameConfigs2015").addComponent<GameConfigs2015>();
        configs.adkey = config.ads.engineAdKey;
        configs.storePageAddress = config.storePageAddress;
    }
}

}  // namespace lr
