#include "services/analytics_singleton.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/saved_keys.h"
#include "platform/services/analytics_folder.h"
#include "platform/services/file_analytics.h"
#include "services/ad_mediation_manager.h"
#include "tests/services/services_fixture.h"

namespace lr {
namespace {

namespace chr = std::chrono;

class AnalyticsSingletonTest : public ::testing::Test, public test::ServicesFixture {
protected:
    AnalyticsSingletonTest() { addAnalytics(); }
    void addAnalytics() {
        FileAnalyticsDef def;
        def.folder = dir.path() / "analytics";
        def.clock = [] {
            return chr::system_clock::time_point(chr::sys_days{chr::year{2026} / 12 / 30});
        };
        sdk = &engine->addSystem(std::make_unique<FileAnalytics>(*engine, std::move(def)));
    }
    AnalyticsSingleton& make() {
        return engine->createObject("AnalyticsSingleton").addComponent<AnalyticsSingleton>();
    }
    /// Made, and its service's answer delivered: the worker has answered once flush()
    /// returns, and the next frame hands the answer over.
    AnalyticsSingleton& makeReady() {
        AnalyticsSingleton& a = make();
        sdk->flush();
        frames(1);
        EXPECT_TRUE(a.isInitialized());
        return a;
    }
    /// Every event on disk: name and parameters.
    std::vector<nlohmann::ordered_json> events() {
        sdk->flush();
        std::vector<nlohmann::ordered_json> out;
        std::ifstream in(dir.path() / "analytics" / "2026-12-30.jsonl");
        for (std::string line; std::getline(in, line);)
            out.push_back(nlohmann::ordered_json::parse(line));
        return out;
    }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& e : events()) out.push_back(e["name"]);
        return out;
    }
    FileAnalytics* sdk = nullptr;
};

TEST_F(AnalyticsSingletonTest, EventsBeforeTheServiceIsReadyAreDroppedWithAWarning) {
    AnalyticsSingleton& a = make();
    a.logAdShow();
    EXPECT_FALSE(a.isInitialized());
    EXPECT_TRUE(engine->log().contains("analytics not ready; \"onShow\" not logged"));
    sdk->flush();
    frames(1);
    ASSERT_TRUE(a.isInitialized());
    a.logAdShow();
    a.logAdClick();
    a.logAdStart();
    EXPECT_EQ(names(), (std::vector<std::string>{"app_open", "onShow", "onClick", "onStart"}));
    const auto all = events();
    EXPECT_EQ(all[1]["params"], (nlohmann::json{{"item_name", "ad_event"}}));
    EXPECT_TRUE(all[0]["params"].empty());
    EXPECT_TRUE(engine->log().contains("logged \"onClick\" for item \"ad_event\""));
}

TEST_F(AnalyticsSingletonTest, CustomEventsKeepTheirTypesAndOrderAndSkipWhatCannotBeLogged) {
    AnalyticsSingleton& a = makeReady();
    using E = AnalyticsSingleton::CustomEntry;
    const std::vector<E> table = {{"text", std::string("board")},
                                  {"flag", true},
                                  {"small", std::int32_t{-3}},
                                  {"big", std::int64_t{1} << 40},
                                  {"empty", std::monostate{}},
                                  {"single", 0.5f},
                                  {"double", 2.25}};
    a.logCustomEvent("bought", &table);
    a.logCustomEvent("bare", nullptr);
    const auto all = events();
    ASSERT_EQ(all.size(), 3u);
    const nlohmann::ordered_json& params = all[1]["params"];
    std::vector<std::string> keys;
    for (const auto& [k, v] : params.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"text", "small", "big", "single", "double"}));
    EXPECT_EQ(params["text"], "board");
    EXPECT_EQ(params["small"], -3);
    EXPECT_EQ(params["big"], std::int64_t{1} << 40);
    EXPECT_DOUBLE_EQ(params["single"].get<double>(), 0.5);
    EXPECT_DOUBLE_EQ(params["double"].get<double>(), 2.25);
    EXPECT_TRUE(engine->log().contains("parameter \"flag\" of type flag cannot be logged"));
    EXPECT_TRUE(engine->log().contains("parameter \"empty\" of type no value cannot be logged"));
    EXPECT_EQ(all[2]["name"], "bare");
    EXPECT_TRUE(all[2]["params"].empty());
}

TEST_F(AnalyticsSingletonTest, ThePlayersSwitchOffKeepsNothingAndOutlastsARestart) {
    AnalyticsSingleton& a = makeReady();
    sdk->flush();  // the app-open is on disk; turning off drops only what is still queued
    a.setCollection(false);
    a.logAdShow();
    a.logCustomEvent("bare", nullptr);
    EXPECT_EQ(names(), std::vector<std::string>{"app_open"});
    EXPECT_EQ(store().getInt(SavedKeys::AnalyticsOnKey, -1), 0);

    restart();
    addAnalytics();
    AnalyticsSingleton& again = make();
    sdk->flush();
    frames(1);
    EXPECT_FALSE(again.collection());
    again.logAdClick();
    EXPECT_EQ(names(), std::vector<std::string>{"app_open"}) << "not even the app-open";
}

TEST_F(AnalyticsSingletonTest, AdEventsReachAnalytics) {
    makeReady();
    {
        Engine::BuildScope scope(*engine);
        auto& m = engine->createObject("Ads").addComponent<AdMediationManager>();
        m.interstitialAdUnitId = "unit";
    }
    frames(3);
    AdMediationManager::instance->showInterstitial();
    frames(1);
    ads->clickShown();
    frames(2);
    EXPECT_EQ(names(),
              (std::vector<std::string>{"app_open", "onStart", "onShow", "onClick", "onStart"}))
        << "loaded, shown, clicked, and the next one loaded after the hide";
}

TEST_F(AnalyticsSingletonTest, ASecondOneDestroysItsObject) {
    AnalyticsSingleton& first = make();
    make();
    frames(2);
    EXPECT_EQ(AnalyticsSingleton::instance, &first);
    EXPECT_EQ(engine->find("AnalyticsSingleton"), &first.gameObject());
    std::vector<AnalyticsSingleton*> all;
    engine->findObjectsOfType(all, true);
    EXPECT_EQ(all.size(), 1u);
}

}  // namespace
}  // namespace lr
