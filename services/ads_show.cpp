/*
 * Forwards showInterstitial(), called directly or through its name in the handler table, to the
 * live AdMediationManager if there is one.
 */
#include "services/ads_show.h"

#include "services/ad_mediation_manager.h"

namespace lr {

void AdsShow::showInterstitial() {
    if (AdMediationManager::instance) AdMediationManager::instance->showInterstitial();
}

const HandlerTableBase* AdsShow::handlers() const {
    static const HandlerTable<AdsShow> table({{"showInterstitial", &AdsShow::showInterstitial}});
    return &table;
}

}  // namespace lr
