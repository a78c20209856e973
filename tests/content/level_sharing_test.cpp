// Players sharing levels through one level server: each player is a game on a data folder of
// its own, started in turn against the same server, as phones would be.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "app/levelserver/embedded_level_server.h"
#include "content/content_registry.h"
#include "editor/level_history.h"
#include "editor/level_run_record.h"
#include "editor/main_view.h"
#include "editor/rt_controller.h"
#include "levels/level_parser.h"
#include "levels/level_server_address.h"
#include "levels/menu_page_glidora.h"
#include "levels/prev_created.h"
#include "levels/tarn_json_list_parser.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input.h"
#include "platform/net/http_system.h"
#include "platform/render/clipboard.h"
#include "platform/store/store_system.h"
#include "platform/ui/interface_system.h"
#include "runner/level_complete.h"

namespace lr {
namespace {

namespace fs = std::filesystem;
using ListState = TarnJsonListParser::ListState;

void forgetProcessState() {
    MainView::allobjs.clear();
    RTController::InventortList.clear();
    prevCreated::lvledit = false;
    prevCreated::overwriteLevelName.clear();
    levelComplete::NameString.clear();
    LevelParser::currentLevelName.clear();
    LevelParser::levelElements.clear();
    LevelParser::openedFromServer = false;
    TarnJsonListParser::AllUserLevelsList.clear();
    TarnJsonListParser::TopUserLevelsList.clear();
    TarnJsonListParser::dailyChallengelevelName.clear();
}

class LevelSharing : public ::testing::Test {
protected:
    LevelSharing() {
        std::string pattern = (fs::temp_directory_path() / "lr-sharing-XXXXXX").string();
        if (mkdtemp(pattern.data())) root_ = pattern;
        server_ = std::make_unique<levelserver::EmbeddedLevelServer>(root_ / "server");
    }
    ~LevelSharing() override {
        engine.reset();
        server_.reset();
        forgetProcessState();
        LevelServerAddress::clear();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    /// Starts the game of `player` (its own data folder) with the autopilot riding levels.
    void startGame(const std::string& player) {
        engine.reset();
        forgetProcessState();
        engine = std::make_unique<Engine>(7);
        engine->addSystem(std::make_unique<Input>());
        engine->addSystem(std::make_unique<StoreSystem>(
            std::make_unique<KeyValueStore>(KeyValueStore::fileIn(root_ / player), engine->log())));
        engine->addSystem(std::make_unique<AudioSystem>(*engine, AudioDevice::None));
        engine->addSystem(std::make_unique<InterfaceSystem>(*engine));
        engine->addSystem(std::make_unique<HttpSystem>());
        LevelServerAddress::setServer(serverRoot());
        ContentConfig config;
        config.autoplay = true;
        registerContent(*engine, config);
    }

    void frame() { engine->frame(Engine::kVirtualFrame); }
    /// Frames until `done`; the real sleep only lets a server's answer arrive.
    bool pumpUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 20000 && !done(); ++i) {
            frame();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return done();
    }
    bool reach(const std::string& scene) {
        return pumpUntil([&] { return engine->activeScene() == scene; });
    }
    /// Into the editor, once its bar has slid into view.
    bool reachEditor() {
        if (!reach("LevelEditor")) return false;
        for (int i = 0; i < 120; ++i) frame();
        return true;
    }
    void openPages() {
        engine->loadScene("LevelMenu");
        ASSERT_TRUE(reach("LevelMenu"));
        ASSERT_TRUE(pumpUntil([&] {
            const TarnJsonListParser* l = TarnJsonListParser::mee;
            return l && l->newestState != ListState::Loading && l->topState != ListState::Loading &&
                   l->dailyState != ListState::Loading;
        }));
        frame();
    }
    menuPageGlidora& pages() { return *engine->findObjectOfType<menuPageGlidora>(); }
    KeyValueStore& store() { return progressStore(*engine); }

    /// What the last interface pass drew showing `text`; a button before a label.
    const GuiItem* item(const std::string& text) {
        const InterfaceSystem* ui = engine->system<InterfaceSystem>();
        if (!ui) return nullptr;
        for (const GuiItem& i : ui->lastPass()) {
            if (i.text == text && i.kind == GuiItemKind::Button) return &i;
        }
        return ui->findItem(text);
    }
    /// A finger down and up on what shows `text` (a button's caption, or a row's label, which
    /// lies on its row).
    bool press(const std::string& text) {
        for (int i = 0; i < 120 && !item(text); ++i) frame();  // panels slide in
        const GuiItem* found = item(text);
        if (!found) return false;
        const glm::vec2 at = engine->system<InterfaceSystem>()->pointerPositionOf(*found);
        Input& input = *engine->system<Input>();
        input.injectPointerDown(at);
        frame();
        input.injectPointerUp(at);
        frame();
        return true;
    }
    /// Rides the level LevelPlay shows to its finish, with the autopilot.
    bool rideToTheFinish() {
        if (!reach("LevelPlay")) return false;
        for (int i = 0; i < 60 * 120 && !LevelRunRecord::last().finished; ++i) frame();
        frame();
        return LevelRunRecord::last().finished;
    }
    /// In the editor: a ramp off the rider's line, so the autopilot can ride it through.
    /// The editor opens Publish only for a level ridden to its finish as it stands; this
    /// stands for that test ride.
    void rideInTheEditor() {
        LevelHistory::mee->testStarted();
        LevelHistory::mee->testFinished();
        frame();
    }
    void placePiece(float x) {
        GameObject& piece = *engine->instantiate("Ramp", {x, 0, 0});
        piece.setName("Ramp");
        MainView::allobjs.emplace_back(piece);
    }
    std::string serverRoot() const { return "http://127.0.0.1:" + std::to_string(server_->port()); }

    std::unique_ptr<Engine> engine;

private:
    fs::path root_;
    std::unique_ptr<levelserver::EmbeddedLevelServer> server_;
};

TEST_F(LevelSharing, APublishedLevelIsFoundRiddenAndRatedByAnotherPlayer) {
    // Player A builds a level, rides it from their own page, publishes it and shares its code.
    startGame("a");
    openPages();
    pages().setPlayerName("Ann-Lee!!");
    EXPECT_EQ(store().getText("myuname"), "AnnLee");
    pages().setPlayerName("Ann Lee");
    ASSERT_TRUE(press("NEW LEVEL"));
    ASSERT_TRUE(reachEditor());
    placePiece(40);
    ASSERT_TRUE(press("Save"));
    const std::string code = LevelParser::mee->FileName;
    ASSERT_EQ(code.size(), 6u);
    openPages();
    pages().showPage(menuPageGlidora::Page::MyLevels);
    frame();
    ASSERT_TRUE(press(code + "   (on this phone)"));
    ASSERT_TRUE(rideToTheFinish());
    openPages();
    pages().showPage(menuPageGlidora::Page::MyLevels);
    frame();
    ASSERT_TRUE(press("PUBLISH"));
    ASSERT_TRUE(pumpUntil([&] { return pages().status.starts_with("Published"); }))
        << pages().status;
    EXPECT_EQ(store().getText(code + "ispublished"), "true");
    frame();
    ASSERT_TRUE(press("SHARE"));
    EXPECT_TRUE(Clipboard::lastText().starts_with("My Level code: " + code))
        << Clipboard::lastText();
    EXPECT_NE(pages().status.find("Copied"), std::string::npos);

    // Player B finds it on the newest page with its maker's name, rides it and rates it.
    startGame("b");
    openPages();
    frame();
    const GuiItem* listed = item(code);
    ASSERT_NE(listed, nullptr) << "the newest page lists the level";
    EXPECT_NE(item("by Ann Lee   0 plays   unrated"), nullptr);
    ASSERT_TRUE(press(code));
    ASSERT_TRUE(rideToTheFinish());
    ASSERT_TRUE(press("4")) << "the finish offers stars for a server level";
    // The rating goes on by itself even when the autopilot leaves the finish page at once.
    ASSERT_TRUE(pumpUntil([&] { return LevelParser::mee->lastRating == "success"; }))
        << LevelParser::mee->lastRating;

    // Entering the pages again lists it once, with its play and its stars; and the top page.
    openPages();
    EXPECT_EQ(TarnJsonListParser::AllUserLevelsList.size(), 1u);
    frame();
    EXPECT_NE(item("by Ann Lee   1 play   4/5 stars"), nullptr);
    ASSERT_TRUE(press("TOP"));
    EXPECT_NE(item(code), nullptr);

    // By its code, and as the day's challenge.
    pages().levelcodetext = code;
    ASSERT_TRUE(press("OPEN"));
    ASSERT_TRUE(reach("LevelPlay"));
    openPages();
    ASSERT_TRUE(press("DAILY"));
    ASSERT_TRUE(press("Today: " + code));
    ASSERT_TRUE(reach("LevelPlay"));
    EXPECT_NE(store().getText("ulevelss").find(code), std::string::npos);
    openPages();
    ASSERT_TRUE(press("DOWNLOADED"));
    EXPECT_NE(item(code), nullptr) << "a level ridden here is on the downloaded page";
}

TEST_F(LevelSharing, OnlyTheMakerCanSaveOverAPublishedLevel) {
    startGame("a");
    openPages();
    ASSERT_TRUE(press("NEW LEVEL"));
    ASSERT_TRUE(reachEditor());
    placePiece(40);
    rideInTheEditor();
    ASSERT_TRUE(press("Publish"));
    LevelParser& parser = *LevelParser::mee;
    ASSERT_TRUE(
        pumpUntil([&] { return parser.publishState != LevelParser::PublishState::Sending; }));
    ASSERT_EQ(parser.publishState, LevelParser::PublishState::Published);
    const std::string code = parser.FileName;

    // A edits it again: the save goes over the same published level.
    placePiece(-40);
    rideInTheEditor();
    ASSERT_TRUE(press("Publish"));
    ASSERT_TRUE(
        pumpUntil([&] { return parser.publishState != LevelParser::PublishState::Sending; }));
    EXPECT_EQ(parser.publishState, LevelParser::PublishState::Published);
    EXPECT_EQ(parser.FileName, code);

    // A third player who publishes under the same code is refused, keeps the level on the
    // phone, and the server keeps A's.
    startGame("c");
    engine->loadScene("LevelEditor");
    ASSERT_TRUE(reachEditor());
    prevCreated::lvledit = true;
    prevCreated::overwriteLevelName = code;
    placePiece(10);
    rideInTheEditor();
    ASSERT_TRUE(press("Publish"));
    LevelParser& third = *LevelParser::mee;
    ASSERT_TRUE(
        pumpUntil([&] { return third.publishState != LevelParser::PublishState::Sending; }));
    EXPECT_EQ(third.publishState, LevelParser::PublishState::SavedLocally);
    EXPECT_TRUE(engine->log().contains("Error during upload: HTTP 409"));

    startGame("b");
    openPages();
    LevelParser::mee->openLevel(code, false);
    ASSERT_TRUE(reach("LevelPlay"));
    ASSERT_EQ(LevelParser::levelElements.size(), 2u) << "A's two pieces, not C's one";
}

TEST_F(LevelSharing, WithTheServerGoneThePagesSaySoAndRetryBringsTheListsBack) {
    startGame("a");
    LevelServerAddress::setServer("http://127.0.0.1:1");
    openPages();
    EXPECT_TRUE(pages().offline());
    EXPECT_NE(item("Can't reach the level server."), nullptr);
    EXPECT_NE(item("RETRY"), nullptr);
    ASSERT_TRUE(press("MY LEVELS"));
    EXPECT_EQ(item("RETRY"), nullptr) << "the phone's own levels need no server";
    ASSERT_TRUE(press("NEWEST"));

    LevelServerAddress::setServer(serverRoot());  // the server is back
    ASSERT_TRUE(press("RETRY"));
    ASSERT_TRUE(pumpUntil([&] { return TarnJsonListParser::mee->newestState == ListState::Done; }));
    frame();
    EXPECT_FALSE(pages().offline());
    EXPECT_EQ(item("RETRY"), nullptr);
    EXPECT_NE(item("No levels here yet."), nullptr);
}

}  // namespace
}  // namespace lr
