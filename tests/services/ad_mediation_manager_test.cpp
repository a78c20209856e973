#include "services/ad_mediation_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/saved_keys.h"
#include "tests/services/services_fixture.h"

namespace lr {
namespace {

class AdMediationManagerTest : public ::testing::Test, public test::ServicesFixture {
protected:
    AdMediationManager& make(const std::string& secondaryKey = "", bool testMode = false,
                             InterstitialPacingRules pacing = {}) {
        // Configured before it wakes, as a scene builder does.
        Engine::BuildScope scope(*engine);
        GameObject& object = engine->createObject("AdMediationManager");
        auto& m = object.addComponent<AdMediationManager>();
        m.secondarySdkKey = secondaryKey;
        m.secondaryPlacement = "p1";
        m.primarySdkKey = "pk";
        m.interstitialAdUnitId = "unit";
        m.isTestAds = testMode;
        m.pacing = pacing;
        return m;
    }
    /// The virtual times at which the primary network was asked for a load, until `until`.
    std::vector<double> loadTimes(double until) {
        std::vector<double> times;
        int seen = ads->count("primary.load");
        while (engine->time().unscaledTime < until) {
            frames(1);
            if (const int now = ads->count("primary.load"); now > seen) {
                times.push_back(engine->time().unscaledTime);
                seen = now;
            }
        }
        return times;
    }
};

TEST_F(AdMediationManagerTest, FailedLoadsWaitTwoToSixtyFourSecondsAndASuccessStartsOver) {
    ads->failLoads(7);
    AdMediationManager& m = make();
    // Initialised in frame 2, the first load asked then; seven failures follow.
    std::vector<double> times = loadTimes(2 + 4 + 8 + 16 + 32 + 64 + 64 + 10);
    ASSERT_EQ(times.size(), 8u) << "the first load and seven retries";
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(times[i + 1] - times[i], expected[i], 2 * Engine::kVirtualFrame);
    }
    EXPECT_EQ(m.loadRetryCount(), 0) << "the eighth load succeeded";
    // Shown and hidden, the next load fails once: the wait is back to 2 s.
    m.showInterstitial();
    frames(2);
    ads->failLoads(1);
    ads->closeShown();
    const std::vector<double> after = loadTimes(engine->time().unscaledTime + 5);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_NEAR(after[1] - after[0], 2, 2 * Engine::kVirtualFrame);
    EXPECT_EQ(engine->log().contractErrors(), 0);
}

TEST_F(AdMediationManagerTest, ASecondaryKeyIsTriedFirstAndWithoutOneEveryShowIsThePrimarys) {
    struct Case {
        const char* key;
        std::vector<std::string> start;
        const char* shown;
    };
    const Case cases[] = {
        {"", {"primary.key pk", "primary.initialize", "primary.load unit"}, "primary.show unit"},
        {"sk",
         {"secondary.configure sk", "secondary.automatic off", "secondary.start sk",
          "secondary.request p1", "primary.key pk", "primary.initialize", "primary.load unit"},
         "secondary.show p1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        restart();
        AdMediationManager& m = make(c.key);
        frames(3);
        EXPECT_EQ(ads->calls(), c.start);
        ads->clearCalls();
        m.showInterstitial();
        ASSERT_EQ(ads->calls().size(), 1u);
        EXPECT_EQ(ads->calls()[0], c.shown);
        EXPECT_EQ(ads->count("secondary."), std::string(c.key).empty() ? 0 : 1);
    }
}

TEST_F(AdMediationManagerTest, TestModeStartsTheSecondaryOnTestIdsAndShowsItsTestScreen) {
    AdMediationManager& m = make("sk", true);
    frames(3);
    const std::vector<std::string> start = {"secondary.configure 0", "secondary.automatic off",
                                            "secondary.start 0",     "secondary.request 0",
                                            "secondary.testScreen",  "primary.key pk",
                                            "primary.initialize",    "primary.load unit"};
    EXPECT_EQ(ads->calls(), start);
    ads->clearCalls();
    m.showInterstitial();
    EXPECT_EQ(ads->calls(), std::vector<std::string>{"secondary.testScreen"});
    // Without an endpoint there is nothing to send the postback to, and nothing is stored.
    EXPECT_TRUE(engine->log().contains("no postback endpoint configured"));
    EXPECT_FALSE(store().hasKey(SavedKeys::FirstLaunchSentKey));
}

TEST_F(AdMediationManagerTest, ASecondInstanceDestroysItsObjectAndTheFirstStaysLive) {
    AdMediationManager& first = make();
    frames(1);
    make();
    frames(3);
    EXPECT_EQ(AdMediationManager::instance, &first);
    std::vector<AdMediationManager*> all;
    engine->findObjectsOfType(all, true);
    EXPECT_EQ(all.size(), 1u);
    EXPECT_EQ(ads->count("primary.initialize"), 1) << "the second one started nothing";
    EXPECT_TRUE(first.gameObject().survivesLoads());
}

TEST_F(AdMediationManagerTest, PacingKeepsNewPlayersAndRecentViewersFree) {
    AdMediationManager& m = make("", false, {3, 180});
    frames(1);
    seconds(1);
    for (int run = 1; run <= 3; ++run) {
        m.noteRunEnded();
        m.showInterstitial();
    }
    EXPECT_EQ(ads->count("primary.show"), 0) << "three runs, no ad";
    m.noteRunEnded();
    m.showInterstitial();
    EXPECT_EQ(ads->count("primary.show"), 1);
    ads->closeShown();
    seconds(179);
    m.noteRunEnded();
    m.showInterstitial();
    EXPECT_EQ(ads->count("primary.show"), 1) << "179 s after the last";
    seconds(1.1);
    m.showInterstitial();
    EXPECT_EQ(ads->count("primary.show"), 2);
    EXPECT_EQ(store().getInt(SavedKeys::RunsEndedKey), 5);
}

}  // namespace
}  // namespace lr
