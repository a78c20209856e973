/*
 * Exercises small components that run when the game starts: sharing the store page, opening the
 * privacy page, keeping a mail id and moving on from the first scene once ads are set up. Each
 * test adds the systems it needs to the fixture's engine, creates the component, triggers it, then
 * checks the engine log, what the system recorded or the component's static members. Those statics
 * belong to the class rather than to an engine, so they are shared by everything that runs in the
 * process.
 */
#include <gtest/gtest.h>

#include "platform/services/share_sheet.h"
#include "platform/services/url_opener.h"
#include "services/ad_mediation_manager.h"
#include "services/game_configs_2015.h"
#include "services/privacy_open.h"
#include "services/tarn_test1.h"
#include "tests/services/services_fixture.h"

namespace lr {
namespace {

class StartUpComponentsTest : public ::testing::Test, public test::ServicesFixture {
protected:
    GameConfigs2015& makeConfigs(const std::string& page) {
        Engine::BuildScope scope(*engine);
        auto& c = engine->createObject("GameConfigs2015").addComponent<GameConfigs2015>();
        // The scope is still open here and closes on return, so the address is in place before the
        // build ends.
        c.storePageAddress = page;
        return c;
    }
};

TEST_F(StartUpComponentsTest, ShareGameCopiesThePageWithALineAndSaysSoOnScreen) {
    auto& sheet = engine->addSystem(std::make_unique<ShareSheet>());
    GameConfigs2015& c = makeConfigs("https://example.org/lanerider");
    EXPECT_TRUE(engine->log().contains("Platform not supported"));
    c.shareGame();
    ASSERT_EQ(sheet.shared().size(), 1u);
    EXPECT_EQ(sheet.shared()[0], "Ride with me in Lanerider! https://example.org/lanerider");
    EXPECT_EQ(c.note(), "Shared: https://example.org/lanerider");
    // Runs 0.1 s past the note's own duration, so the check does not sit on the boundary.
    seconds(c.noteSeconds + 0.1);
    EXPECT_EQ(c.note(), "") << "the note goes after a while";
}

TEST_F(StartUpComponentsTest, WithoutAShareSheetShareGameOnlyWritesItsLine) {
    GameConfigs2015& c = makeConfigs("https://example.org/lanerider");
    // Drops what building the component logged; the comparison below is against the whole log.
    engine->log().clear();
    c.shareGame();
    EXPECT_EQ(engine->log().lines(), std::deque<std::string>{"cLICKED"});
    EXPECT_EQ(c.note(), "");
}

TEST_F(StartUpComponentsTest, TheLastGameConfigsMadeIsTheLiveOneAndAllSurviveLoads) {
    GameConfigs2015& first = makeConfigs("");
    GameConfigs2015& second = makeConfigs("");
    EXPECT_EQ(GameConfigs2015::mee, &second);
    EXPECT_TRUE(first.gameObject().survivesLoads());
    EXPECT_TRUE(second.gameObject().survivesLoads());
    EXPECT_FALSE(GameConfigs2015::isAIActivated);
}

TEST_F(StartUpComponentsTest, OpenPPOpensOnlyAWebPage) {
    auto& opener = engine->addSystem(std::make_unique<UrlOpener>());
    auto& privacy = engine->createObject("Privacy").addComponent<PrivacyOpen>();
    struct Case {
        const char* address;
        bool opened;
    };
    for (const Case c : {Case{"https://example.org/privacy", true},
                         Case{"file:///etc/passwd", false}, Case{"", false}}) {
        SCOPED_TRACE(c.address);
        // The opener is shared by the three cases and its list keeps growing, so each case is
        // measured against its own starting count: 0 to 1, then 1 to 1 twice.
        const std::size_t before = opener.opened().size();
        privacy.privacyAddress = c.address;
        privacy.call("OpenPP");
        EXPECT_EQ(opener.opened().size(), before + (c.opened ? 1 : 0));
    }
    EXPECT_TRUE(engine->log().contains("no privacy page is configured"));
}

TEST_F(StartUpComponentsTest, TheMailIdIsKept) {
    engine->createObject("T").addComponent<TarnTest1>().setMailId("rider@example.org");
    EXPECT_EQ(TarnTest1::MyMailID, "rider@example.org");
    EXPECT_TRUE(engine->log().contains("tarntm got from JAVA TarnTest1 r***@example.org"));
    // Searching for the part up to the @ also catches a partly masked address.
    EXPECT_FALSE(engine->log().contains("rider@")) << "the address stays out of the log";
}

TEST_F(StartUpComponentsTest, TheAdStartUpLoadsBuildPositionOneWhenAsked) {
    for (const bool load : {false, true}) {
        SCOPED_TRACE(load);
        restart();
        for (const char* name : {"First", "Second"}) {
            engine->scenes().add(
                {name, static_cast<int>(engine->scenes().all().size()), [load](Engine& e) {
                     // Both scenes share this builder. The manager survives the load, so Second
                     // must not make another; the guard also means the second pass needs the
                     // instance to be null again after restart().
                     if (AdMediationManager::instance) return;
                     Engine::BuildScope scope(e);
                     e.createObject("Ads").addComponent<AdMediationManager>().isNeedToload = load;
                 }});
        }
        engine->loadSceneNow(0);
        frames(3);
        EXPECT_EQ(engine->activeScene(), load ? "Second" : "First");
        EXPECT_NE(AdMediationManager::instance, nullptr) << "it survives the load";
    }
}

}  // namespace
}  // namespace lr
