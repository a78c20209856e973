/*
 * Plays the game's side of an ad network that shows the game's own offers: it asks for an
 * interstitial, runs a frame and compares the events that came back. Requests go in through
 * primary() and the answers land in the Recorder, so the tests run a frame after each request
 * before reading them. An ad is loaded, shown once, and then closed after a wait or clicked to
 * open a scene. The secondary side is used for its test screen.
 */
#include "platform/services/house_ad_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace lr {
namespace {

/// Writes down every event the primary side sends, in order.
struct Recorder : PrimaryAdEvents {
    // One list for all kinds of event, so their order can be checked and not just their number.
    std::vector<std::string> events;
    void onSdkInitialized() override { events.push_back("initialized"); }
    void onInterstitialLoaded(const std::string& u) override { events.push_back("loaded " + u); }
    void onInterstitialLoadFailed(const std::string& u, const AdError& e) override {
        events.push_back("load failed " + u + ": " + e.message);
    }
    void onInterstitialDisplayed(const std::string& u) override {
        events.push_back("displayed " + u);
    }
    void onInterstitialClicked(const std::string& u) override { events.push_back("clicked " + u); }
    void onInterstitialHidden(const std::string& u) override { events.push_back("hidden " + u); }
    void onInterstitialDisplayFailed(const std::string& u, const AdError&) override {
        events.push_back("display failed " + u);
    }
};

class HouseAdNetworkTest : public ::testing::Test {
protected:
    HouseAdNetworkTest() {
        for (const char* scene : {"Menu", "Upgrade"}) {
            // The index is the number of scenes so far: 0 for Menu, 1 for Upgrade. These are the
            // two pages an ad can lead to here.
            engine.scenes().add({scene, static_cast<int>(engine.scenes().all().size()),
                                 [](Engine& e) { e.createObject("Page"); }});
        }
        HouseAdNetworkDef def;
        // Returns a copy of the fixture's list at each call, so a test can change the offers after
        // the network is built.
        def.offers = [this] { return offers; };
        def.closableAfter = 2.0f;
        net = &engine.addSystem(std::make_unique<HouseAdNetwork>(engine, std::move(def)));
        net->primary().subscribe(&recorder);
        net->primary().initialize();
        frame();
    }
    // The recorder is destroyed before the engine that owns the network, so the network must let
    // go of it first.
    ~HouseAdNetworkTest() override { net->primary().subscribe(nullptr); }
    void frame() { engine.frame(Engine::kVirtualFrame); }
    // One frame for the load to be answered and one for the showing; the ad is up on return.
    void loadAndShow() {
        net->primary().loadInterstitial("u");
        frame();
        net->primary().showInterstitial("u");
        frame();
    }

    Engine engine;
    Recorder recorder;
    HouseAdNetwork* net = nullptr;
    std::vector<HouseAd> offers = {{"Ride on", "text", "GO", "Upgrade", {1, 0, 0, 1}}};
};

TEST_F(HouseAdNetworkTest, AnAdLoadsShowsAndClosesOnlyAfterItsWait) {
    loadAndShow();
    ASSERT_TRUE(net->showing());
    EXPECT_EQ(net->shown()->ad.title, "Ride on");
    EXPECT_FALSE(net->primary().isInterstitialReady("u")) << "a shown ad is used up";
    engine.runFor(1.5);
    // 1.5 s of the 2 s wait have passed. A refused close reports false and leaves the ad up;
    // another 0.6 s takes it past the limit.
    EXPECT_FALSE(net->close()) << "before 2 s";
    EXPECT_TRUE(net->showing());
    engine.runFor(0.6);
    EXPECT_TRUE(net->close());
    frame();
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"initialized", "loaded u", "displayed u", "hidden u"}));
    // Closing ends the showing, but the ad's object stays in the scene.
    EXPECT_NE(engine.find("HouseInterstitial"), nullptr);
}

TEST_F(HouseAdNetworkTest, AClickOpensTheAdsPageAtNormalSpeed) {
    loadAndShow();
    engine.setTimeScale(0);  // the crash froze the run behind it
    EXPECT_TRUE(net->click());
    frame();
    EXPECT_EQ(engine.activeScene(), "Upgrade");
    // Left at 0, the time scale would open the new page frozen.
    EXPECT_EQ(engine.timeScale(), 1.0f);
    EXPECT_FALSE(net->showing());
    EXPECT_EQ(recorder.events.back(), "hidden u");
    EXPECT_EQ(recorder.events[recorder.events.size() - 2], "clicked u");
}

TEST_F(HouseAdNetworkTest, AdsForPagesThisBuildLacksAreLeftOutAndNoneLeftFailsTheLoad) {
    offers = {{"Daily", "t", "GO", "LevelMenu", {}}, {"Store", "t", "GO", "Upgrade", {}}};
    // Twice, so that a network taking the offers in turn would reach "Daily" in one of the rounds.
    // Its page, LevelMenu, was never registered.
    for (int i = 0; i < 2; ++i) {
        net->primary().loadInterstitial("u");
        frame();
        net->primary().showInterstitial("u");
        frame();
        EXPECT_EQ(net->shown()->ad.title, "Store");
        engine.runFor(2.1);
        net->close();
    }
    offers.clear();
    net->primary().loadInterstitial("u");
    frame();
    EXPECT_EQ(recorder.events.back(), "load failed u: no house ad to show");
    // Showing without a loaded ad must be answered with a failure event, not with silence.
    net->primary().showInterstitial("u");
    frame();
    EXPECT_EQ(recorder.events.back(), "display failed u");
}

TEST_F(HouseAdNetworkTest, TheTestScreenSaysHowTheNetworksStandAndHasNoButton) {
    net->secondary().configure("0");
    net->secondary().start("0");
    net->secondary().showTestScreen();
    ASSERT_TRUE(net->showing());
    EXPECT_EQ(net->shown()->kind, HouseAdShowing::Kind::TestScreen);
    EXPECT_NE(net->shown()->ad.body.find("app id \"0\", started"), std::string::npos);
    // There is no offer behind the test screen, so a click has nowhere to lead and is refused.
    EXPECT_FALSE(net->click());
}

}  // namespace
}  // namespace lr
