/*
 * Plays both ad networks with the game's own ads. A load picks an offer at once but stores it
 * under its unit or placement only when its queued event is delivered. A show moves it from there
 * into showing_, the one slot that both sides and the test screen share, and close() or click()
 * empties that slot. Listeners are told through events_, which beginFrame() delivers, so none of
 * them runs inside the call that caused the event.
 */
#include "platform/services/house_ad_network.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/services/house_interstitial_view.h"

namespace lr {
namespace {

constexpr int kNoFill = 1;
constexpr int kNotLoaded = 2;
constexpr int kBusy = 3;
constexpr int kNotStarted = 4;

}  // namespace

// --- The primary side ---------------------------------------------------------------------------

class HouseAdNetwork::Primary : public PrimaryAdSdk {
public:
    explicit Primary(HouseAdNetwork& net) : net_(net) {}

    void subscribe(PrimaryAdEvents* events) override { events_ = events; }
    void setSdkKey(const std::string& key) override { key_ = key; }
    void initialize() override {
        // Our own network needs no key to serve our own ads; it is kept as a phone SDK keeps
        // it, for its test screen.
        net_.events_.post([this] {
            initialized_ = true;
            if (events_) events_->onSdkInitialized();
        });
    }
    bool initialized() const override { return initialized_; }
    void loadInterstitial(const std::string& adUnit) override {
        // The offer is chosen now, but the unit does not count as ready until the event below has
        // run. Before initialisation no offer is picked, so the rotation does not advance.
        std::optional<HouseAd> ad = initialized_ ? net_.pickOffer() : std::nullopt;
        net_.events_.post([this, adUnit, ad] {
            if (!ad) {
                const AdError why = initialized_ ? AdError{kNoFill, "no house ad to show"}
                                                 : AdError{kNotStarted, "not initialised"};
                if (events_) events_->onInterstitialLoadFailed(adUnit, why);
                return;
            }
            // Stored before the listener is told, so a listener may show the ad from inside its
            // callback. A second load for the same unit replaces the ad held.
            loaded_[adUnit] = *ad;
            if (events_) events_->onInterstitialLoaded(adUnit);
        });
    }
    bool isInterstitialReady(const std::string& adUnit) const override {
        return loaded_.count(adUnit) > 0;
    }
    void showInterstitial(const std::string& adUnit) override {
        const auto it = loaded_.find(adUnit);
        if (it == loaded_.end() || net_.showing()) {
            const AdError why = it == loaded_.end() ? AdError{kNotLoaded, "nothing loaded"}
                                                    : AdError{kBusy, "another ad is up"};
            net_.events_.post([this, adUnit, why] {
                if (events_) events_->onInterstitialDisplayFailed(adUnit, why);
            });
            return;
        }
        // The ad leaves loaded_ as it goes up, so one load gives one show and the unit has to be
        // loaded again.
        HouseAd ad = std::move(it->second);
        loaded_.erase(it);
        net_.show(HouseAdShowing::Kind::Primary, adUnit, std::move(ad));
    }
    const std::string& key() const { return key_; }

    // Public so that the network's tell methods can reach it. It is null until subscribe(), hence
    // the check at each delivery.
    PrimaryAdEvents* events_ = nullptr;

private:
    HouseAdNetwork& net_;
    std::string key_;
    bool initialized_ = false;
    std::map<std::string, HouseAd> loaded_;
};

// --- The secondary side -------------------------------------------------------------------------

class HouseAdNetwork::Secondary : public SecondaryAdSdk {
public:
    explicit Secondary(HouseAdNetwork& net) : net_(net) {}

    void configure(const std::string& appId) override { appId_ = appId; }
    void setAutomaticRequests(bool on) override { automatic_ = on; }
    void start(const std::string& appId) override {
        appId_ = appId;
        started_ = true;
    }
    void setAdListener(SecondaryAdEvents* listener) override { ads_ = listener; }
    void setMediationListener(SecondaryMediationEvents* listener) override {
        mediation_ = listener;
    }
    void requestInterstitial(const std::string& placement) override {
        // A request before start() is dropped without an event, where the primary side would
        // report a failed load.
        if (!started_) return;
        std::optional<HouseAd> ad = net_.pickOffer();
        // The order of calls is fixed: the request's start, then the mediation result, then
        // whether the placement has an ad.
        net_.events_.post([this, placement, ad] {
            if (ads_) ads_->onRequestStarted(placement);
            if (!ad) {
                if (mediation_) mediation_->onMediationFailed("house", {kNoFill, "no house ad"});
                if (ads_) ads_->onAdUnavailable(placement);
                return;
            }
            loaded_[placement] = *ad;
            if (mediation_) mediation_->onMediationLoaded("house");
            if (ads_) ads_->onAdAvailable(placement);
        });
    }
    bool hasInterstitial(const std::string& placement) const override {
        return loaded_.count(placement) > 0;
    }
    void showInterstitial(const std::string& placement) override {
        const auto it = loaded_.find(placement);
        if (it == loaded_.end() || net_.showing()) {
            // One error covers both cases here: nothing loaded for the placement, or the screen
            // already taken. In the second case the loaded ad is kept for a later try.
            net_.events_.post([this, placement] {
                if (ads_) ads_->onAdShowFailed(placement, {kNotLoaded, "nothing to show"});
            });
            return;
        }
        HouseAd ad = std::move(it->second);
        loaded_.erase(it);
        net_.show(HouseAdShowing::Kind::Secondary, placement, std::move(ad));
        // Without automatic requests the game asks for the next one itself; with them the
        // network does.
        if (automatic_) requestInterstitial(placement);
    }
    void showTestScreen() override {
        if (net_.showing()) return;
        HouseAd screen;
        screen.title = "Ad test screen";
        screen.body = "Secondary network: app id \"" + appId_ + "\", " +
                      (started_ ? "started" : "not started") + ", " +
                      (loaded_.empty() ? "nothing loaded" : "an ad loaded") +
                      ". Primary network: " +
                      (net_.primary_->initialized() ? "initialised" : "not initialised") + ".";
        // Its kind matches neither side in the tell methods, so no listener hears of the test
        // screen opening or closing.
        net_.show(HouseAdShowing::Kind::TestScreen, appId_, std::move(screen));
    }

    SecondaryAdEvents* ads_ = nullptr;

private:
    HouseAdNetwork& net_;
    std::string appId_;
    bool automatic_ = true;
    bool started_ = false;
    SecondaryMediationEvents* mediation_ = nullptr;
    std::map<std::string, HouseAd> loaded_;
};

// --- The network --------------------------------------------------------------------------------

HouseAdNetwork::HouseAdNetwork(Engine& engine, HouseAdNetworkDef def)
    : engine_(engine),
      def_(std::move(def)),
      primary_(std::make_unique<Primary>(*this)),
      secondary_(std::make_unique<Secondary>(*this)) {
    ensureInput();
}

// Defined here because the unique_ptrs can only delete Primary and Secondary where those classes
// are complete.
HouseAdNetwork::~HouseAdNetwork() = default;

PrimaryAdSdk& HouseAdNetwork::primary() {
    return *primary_;
}
SecondaryAdSdk& HouseAdNetwork::secondary() {
    return *secondary_;
}

std::optional<HouseAd> HouseAdNetwork::pickOffer() {
    std::vector<HouseAd> offers = def_.offers ? def_.offers() : std::vector<HouseAd>{};
    // An ad whose scene is unknown could not open its page when tapped, so it is left out before
    // the turn is taken.
    std::erase_if(offers, [this](const HouseAd& ad) { return !engine_.scenes().byName(ad.scene); });
    if (offers.empty()) return std::nullopt;
    // Round the offers in turn, so a player who sees several sees each of them.
    return offers[nextOffer_++ % offers.size()];
}

// Callers check showing() first, as this overwrites whatever is up. The start is taken in unscaled
// time, so the wait before closing runs on while the game's time scale is 0.
void HouseAdNetwork::show(HouseAdShowing::Kind kind, const std::string& unit, HouseAd ad) {
    showing_ = HouseAdShowing{kind, unit, std::move(ad), engine_.time().unscaledTime};
    ensureInput();
    freshPicture();
    tellShown();
}

void HouseAdNetwork::ensureInput() {
    // The constructor makes this object; the call in show() makes another only if the reference
    // has become empty.
    if (input_) return;
    GameObject& input = engine_.createObject("HouseInterstitialInput");
    engine_.dontDestroyOnLoad(input);
    auto& view = input.addComponent<HouseInterstitialView>();
    view.network = this;
    view.role = HouseInterstitialView::Role::Input;
    input_ = input;
}

void HouseAdNetwork::freshPicture() {
    // The previous picture is removed here and not when its ad closes; in between its view draws
    // nothing, because shown() is empty.
    if (GameObject* old = picture_.get()) engine_.destroy(*old);
    GameObject& picture = engine_.createObject("HouseInterstitial");
    engine_.dontDestroyOnLoad(picture);
    picture.addComponent<HouseInterstitialView>().network = this;
    picture_ = picture;
}

double HouseAdNetwork::closesIn() const {
    if (!showing_) return 0;
    const double open = engine_.time().unscaledTime - showing_->shownAt;
    // With closableAfter at 2 and an ad shown at 10.0, this gives 0.5 at 11.5, and 0 from 12.0 on,
    // as negative results are cut off.
    return std::max(0.0, def_.closableAfter - open);
}

bool HouseAdNetwork::close() {
    if (!showing_ || closesIn() > 0) return false;
    // Must come before the reset, since the tell methods read showing_.
    tellHidden();
    showing_.reset();
    return true;
}

bool HouseAdNetwork::click() {
    if (!showing_ || showing_->kind == HouseAdShowing::Kind::TestScreen) return false;
    // Copied because the reset below destroys the ad that holds the name. Unlike close(), a click
    // does not wait for closesIn() to reach 0.
    const std::string scene = showing_->ad.scene;
    tellClicked();
    tellHidden();
    showing_.reset();
    // A crash froze the run behind the ad; the page the ad opens must not start frozen.
    engine_.setTimeScale(1);
    engine_.loadScene(scene);
    return true;
}

void HouseAdNetwork::tellShown() {
    // The event carries a copy because showing_ may be empty, or hold another ad, by the time it
    // is delivered. The listener is looked up at delivery, so one set in the meantime gets the
    // call.
    const HouseAdShowing s = *showing_;
    events_.post([this, s] {
        if (s.kind == HouseAdShowing::Kind::Primary && primary_->events_) {
            primary_->events_->onInterstitialDisplayed(s.unit);
        } else if (s.kind == HouseAdShowing::Kind::Secondary && secondary_->ads_) {
            secondary_->ads_->onAdShown(s.unit);
        }
    });
}

void HouseAdNetwork::tellClicked() {
    const HouseAdShowing s = *showing_;
    events_.post([this, s] {
        if (s.kind == HouseAdShowing::Kind::Primary && primary_->events_) {
            primary_->events_->onInterstitialClicked(s.unit);
        } else if (s.kind == HouseAdShowing::Kind::Secondary && secondary_->ads_) {
            secondary_->ads_->onAdClicked(s.unit);
        }
    });
}

// Used by both close() and click(); after a click it is queued second, so listeners hear of the
// click before the ad is hidden.
void HouseAdNetwork::tellHidden() {
    const HouseAdShowing s = *showing_;
    events_.post([this, s] {
        if (s.kind == HouseAdShowing::Kind::Primary && primary_->events_) {
            primary_->events_->onInterstitialHidden(s.unit);
        } else if (s.kind == HouseAdShowing::Kind::Secondary && secondary_->ads_) {
            secondary_->ads_->onAdHidden(s.unit);
        }
    });
}

}  // namespace lr
