/*
 * Plays two ad SDKs inside the process: a load or show is logged as text and its outcome fixed at
 * once, while its callback is posted to a queue that beginFrame() delivers. Both halves share that
 * queue, the call list, the two failure counters and up_, so a scripted failure goes to whichever
 * side asks next. A successful show sets up_, whose prefix later tells clickShown() and
 * closeShown() which listener to call.
 */
#include "platform/services/scripted_ad_network.h"

#include <set>

namespace lr {

class ScriptedAdNetwork::Primary : public PrimaryAdSdk {
public:
    explicit Primary(ScriptedAdNetwork& net) : net_(net) {}
    void subscribe(PrimaryAdEvents* events) override { events_ = events; }
    void setSdkKey(const std::string& key) override { net_.record("primary.key " + key); }
    void initialize() override {
        net_.record("primary.initialize");
        // The call is already logged here, but no event follows and initialized() stays false.
        if (!net_.initializes) return;
        net_.events_.post([this] {
            initialized_ = true;
            if (events_) events_->onSdkInitialized();
        });
    }
    bool initialized() const override { return initialized_; }
    void loadInterstitial(const std::string& adUnit) override {
        net_.record("primary.load " + adUnit);
        // Taken at the call, not at delivery: after failLoads(1), the first of two loads in one
        // frame fails and the second succeeds.
        const bool fails = net_.takeFailure(net_.failLoads_);
        net_.events_.post([this, adUnit, fails] {
            if (fails) {
                if (events_) events_->onInterstitialLoadFailed(adUnit, {1, "scripted failure"});
                return;
            }
            // The unit becomes ready only at delivery, so a show before that fails. It goes in
            // ahead of the callback, so a listener can show it from there.
            ready_.insert(adUnit);
            if (events_) events_->onInterstitialLoaded(adUnit);
        });
    }
    bool isInterstitialReady(const std::string& adUnit) const override {
        return ready_.count(adUnit) > 0;
    }
    void showInterstitial(const std::string& adUnit) override {
        net_.record("primary.show " + adUnit);
        // takeFailure() runs first, so a scripted failure is used up even when nothing was loaded.
        const bool fails = net_.takeFailure(net_.failShows_) || !ready_.count(adUnit);
        // A show spends the loaded ad even when it fails; the next one needs a new load.
        ready_.erase(adUnit);
        // Set at once, so showing() is true before the displayed event arrives.
        if (!fails) net_.up_ = "primary:" + adUnit;
        net_.events_.post([this, adUnit, fails] {
            if (!events_) return;
            if (fails) {
                events_->onInterstitialDisplayFailed(adUnit, {2, "scripted failure"});
            } else {
                events_->onInterstitialDisplayed(adUnit);
            }
        });
    }

    // Public because the enclosing class calls the listener for clicks and closes.
    PrimaryAdEvents* events_ = nullptr;

private:
    ScriptedAdNetwork& net_;
    bool initialized_ = false;
    std::set<std::string> ready_;
};

class ScriptedAdNetwork::Secondary : public SecondaryAdSdk {
public:
    explicit Secondary(ScriptedAdNetwork& net) : net_(net) {}
    void configure(const std::string& appId) override {
        net_.record("secondary.configure " + appId);
    }
    void setAutomaticRequests(bool on) override {
        net_.record(std::string("secondary.automatic ") + (on ? "on" : "off"));
    }
    void start(const std::string& appId) override { net_.record("secondary.start " + appId); }
    void setAdListener(SecondaryAdEvents* listener) override { ads_ = listener; }
    void setMediationListener(SecondaryMediationEvents* listener) override {
        mediation_ = listener;
    }
    void requestInterstitial(const std::string& placement) override {
        net_.record("secondary.request " + placement);
        const bool fails = net_.takeFailure(net_.failLoads_);
        net_.events_.post([this, placement, fails] {
            if (ads_) ads_->onRequestStarted(placement);
            if (fails) {
                // The mediation listener hears the result before the ad listener, on failure and
                // success alike.
                if (mediation_) mediation_->onMediationFailed("scripted", {1, "scripted"});
                if (ads_) ads_->onAdUnavailable(placement);
                return;
            }
            ready_.insert(placement);
            if (mediation_) mediation_->onMediationLoaded("scripted");
            if (ads_) ads_->onAdAvailable(placement);
        });
    }
    bool hasInterstitial(const std::string& placement) const override {
        return ready_.count(placement) > 0;
    }
    void showInterstitial(const std::string& placement) override {
        net_.record("secondary.show " + placement);
        const bool fails = net_.takeFailure(net_.failShows_) || !ready_.count(placement);
        ready_.erase(placement);
        if (!fails) net_.up_ = "secondary:" + placement;
        net_.events_.post([this, placement, fails] {
            if (!ads_) return;
            if (fails) {
                ads_->onAdShowFailed(placement, {2, "scripted failure"});
            } else {
                ads_->onAdShown(placement);
            }
        });
    }
    void showTestScreen() override {
        net_.record("secondary.testScreen");
        // Matches neither prefix, so closing the test screen clears up_ without telling a
        // listener.
        net_.up_ = "test";
    }

    SecondaryAdEvents* ads_ = nullptr;

private:
    ScriptedAdNetwork& net_;
    SecondaryMediationEvents* mediation_ = nullptr;
    std::set<std::string> ready_;
};

// Both halves only store the reference here, as members declared after them are not constructed
// yet.
ScriptedAdNetwork::ScriptedAdNetwork()
    : primary_(std::make_unique<Primary>(*this)), secondary_(std::make_unique<Secondary>(*this)) {}

// Defined here because unique_ptr needs the complete Primary and Secondary to delete them.
ScriptedAdNetwork::~ScriptedAdNetwork() = default;

PrimaryAdSdk& ScriptedAdNetwork::primary() {
    return *primary_;
}
SecondaryAdSdk& ScriptedAdNetwork::secondary() {
    return *secondary_;
}

int ScriptedAdNetwork::count(const std::string& prefix) const {
    int n = 0;
    // Searching back from position 0 can match only at the start, so "primary.load" counts
    // "primary.load unit"; an empty prefix counts every call.
    for (const std::string& call : calls_) n += call.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

bool ScriptedAdNetwork::takeFailure(int& counter) {
    if (counter <= 0) return false;
    --counter;
    return true;
}

void ScriptedAdNetwork::clickShown() {
    // Copied because closeShown() below clears up_ before the posted event runs.
    const std::string up = up_;
    events_.post([this, up] {
        if (up.rfind("primary:", 0) == 0 && primary_->events_) {
            // "primary:" is 8 characters long, so "primary:unit" yields "unit".
            primary_->events_->onInterstitialClicked(up.substr(8));
        } else if (up.rfind("secondary:", 0) == 0 && secondary_->ads_) {
            secondary_->ads_->onAdClicked(up.substr(10));
        }
    });
    // Called last so that the click is posted ahead of the hidden event.
    closeShown();
}

void ScriptedAdNetwork::closeShown() {
    const std::string up = up_;
    up_.clear();
    events_.post([this, up] {
        if (up.rfind("primary:", 0) == 0 && primary_->events_) {
            primary_->events_->onInterstitialHidden(up.substr(8));
        } else if (up.rfind("secondary:", 0) == 0 && secondary_->ads_) {
            secondary_->ads_->onAdHidden(up.substr(10));
        }
    });
}

}  // namespace lr
