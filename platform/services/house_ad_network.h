#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/tracked.h"
#include "platform/services/ad_event_queue.h"
#include "platform/services/ad_sdks.h"
#include "platform/services/house_ad.h"

namespace lr {

class Engine;
class GameObject;

/// How the house network is set up.
struct HouseAdNetworkDef {
    /// The ads there are to show now, asked at every load on the main thread; an empty list
    /// fails the load ("no house ad"). Ads whose scene is not registered are left out.
    std::function<std::vector<HouseAd>()> offers;
    /// Unscaled seconds an interstitial stays up before it may be closed.
    float closableAfter = 2.0f;
};

/// What covers the screen now.
struct HouseAdShowing {
    enum class Kind { Primary, Secondary, TestScreen };
    Kind kind = Kind::Primary;
    std::string unit;    ///< the ad unit or placement it was shown for
    HouseAd ad;          ///< empty for the test screen
    double shownAt = 0;  ///< unscaled time it went up
};

/// Both ad networks, served from the game's own ads: interstitials the game draws itself with
/// a button that opens one of its pages. Loads, shows, clicks, hides and failures reach the
/// listeners as a phone network's would: in a later frame, on the main thread.
///
/// The primary and the secondary side keep their own loaded ad per unit or placement. The
/// interstitial is drawn by HouseInterstitialViews on objects that survive scene loads: the
/// one that takes the presses is made with the network, before any scene's interface, and the
/// one that paints anew at each show, after them (see HouseInterstitialView).
class HouseAdNetwork : public AdSdks {
public:
    HouseAdNetwork(Engine& engine, HouseAdNetworkDef def);
    ~HouseAdNetwork() override;

    PrimaryAdSdk& primary() override;
    SecondaryAdSdk& secondary() override;
    bool showing() const override { return showing_.has_value(); }
    void beginFrame() override { events_.deliver(); }

    /// What is up now; empty when nothing is.
    const std::optional<HouseAdShowing>& shown() const { return showing_; }
    /// Unscaled seconds until the one up may be closed; 0 when it may (or none is up).
    double closesIn() const;
    /// Closes the one up: false (and nothing happens) before closesIn() reaches 0.
    bool close();
    /// The player tapped the ad's button: it is closed and its page opens. The test screen
    /// has no button; false then, or when nothing is up.
    bool click();

    // The two sides, reached through primary() and secondary().
    class Primary;
    class Secondary;

private:
    std::optional<HouseAd> pickOffer();
    void show(HouseAdShowing::Kind kind, const std::string& unit, HouseAd ad);
    void tellShown();
    void tellClicked();
    void tellHidden();
    void ensureInput();
    void freshPicture();

    Engine& engine_;
    HouseAdNetworkDef def_;
    AdEventQueue events_;
    std::unique_ptr<Primary> primary_;
    std::unique_ptr<Secondary> secondary_;
    std::optional<HouseAdShowing> showing_;
    std::size_t nextOffer_ = 0;
    Ref<GameObject> input_;
    Ref<GameObject> picture_;
};

}  // namespace lr
