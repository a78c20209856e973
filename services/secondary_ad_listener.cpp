/*
 * Forwards three ad reports to the analytics singleton without their placement; a report that
 * comes while no singleton exists is dropped.
 */
#include "services/secondary_ad_listener.h"

#include "services/analytics_singleton.h"

namespace lr {

void SecondaryAdListener::onAdShown(const std::string& /*placement*/) {
    if (AnalyticsSingleton::instance) AnalyticsSingleton::instance->logAdShow();
}

void SecondaryAdListener::onAdClicked(const std::string& /*placement*/) {
    if (AnalyticsSingleton::instance) AnalyticsSingleton::instance->logAdClick();
}

void SecondaryAdListener::onAdAvailable(const std::string& /*placement*/) {
    if (AnalyticsSingleton::instance) AnalyticsSingleton::instance->logAdStart();
}

}  // namespace lr
