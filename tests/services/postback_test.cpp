#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <thread>

#include "game/saved_keys.h"
#include "services/ad_mediation_manager.h"
#include "tests/services/services_fixture.h"

namespace lr {
namespace {

class PostbackTest : public ::testing::Test, public test::ServicesFixture {
protected:
    void start(bool testMode) {
        Engine::BuildScope scope(*engine);
        auto& m = engine->createObject("Ads").addComponent<AdMediationManager>();
        m.isTestAds = testMode;
        m.postbackEndpoint = collector.url("/receiver/");
    }
    /// Frames until the postback routine has ended (its request answered or failed); the
    /// request itself runs on loopback in real time, so this waits for it, boundedly.
    void untilPostbackEnds() {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        frames(1);
        while (AdMediationManager::instance->isRoutineRunning("sendFirstLaunchPostback") &&
               std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frames(1);
        }
    }
    test::LoopbackCollector collector;
};

TEST_F(PostbackTest, TestModeSendsItOnceAndRemembersOnlyASuccess) {
    collector.status = 503;
    start(true);
    untilPostbackEnds();
    ASSERT_EQ(collector.posts().size(), 1u);
    EXPECT_FALSE(store().hasKey(SavedKeys::FirstLaunchSentKey)) << "a failure is not kept";
    EXPECT_TRUE(engine->log().contains("Ошибка при отправке postback: http://127.0.0.1:"));
    EXPECT_TRUE(engine->log().contains(" ERORR: HTTP 503"));

    collector.status = 200;
    restart();
    start(true);
    untilPostbackEnds();
    ASSERT_EQ(collector.posts().size(), 2u) << "tried again at the next start";
    const auto posts = collector.posts();
    const auto& post = posts[1];
    EXPECT_EQ(post.path, "/receiver/");
    ASSERT_EQ(post.query.size(), 2u);
    EXPECT_TRUE(std::regex_match(post.query.at("uid"), std::regex("[A-Z]{4}")));
    EXPECT_TRUE(std::regex_match(post.query.at("ts"), std::regex(R"(\d{10})")));
    EXPECT_TRUE(post.body.empty());
    EXPECT_EQ(store().getInt(SavedKeys::FirstLaunchSentKey), 1);
    EXPECT_TRUE(engine->log().contains("Postback успешно отправлен: http://127.0.0.1:"));

    restart();
    start(true);
    untilPostbackEnds();
    EXPECT_EQ(collector.posts().size(), 2u) << "sent once, never again";
}

TEST_F(PostbackTest, OutsideTestModeNothingIsSentWhateverTheStoreSays) {
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored);
        restart();
        if (stored) store().setInt(SavedKeys::FirstLaunchSentKey, 1);
        start(false);
        untilPostbackEnds();
        EXPECT_TRUE(collector.posts().empty());
    }
}

}  // namespace
}  // namespace lr
