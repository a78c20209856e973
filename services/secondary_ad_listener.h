#pragma once

#include "platform/services/ad_sdks.h"

namespace lr {

/// Hears the secondary network's ads and reports three of them to analytics: a show, a click,
/// and an ad becoming available (the ad-start event). Hides, show failures, unavailability and
/// request starts change nothing.
class SecondaryAdListener : public SecondaryAdEvents {
public:
    void onAdShown(const std::string& placement) override;
    void onAdClicked(const std::string& placement) override;
    void onAdAvailable(const std::string& placement) override;
};

}  // namespace lr
