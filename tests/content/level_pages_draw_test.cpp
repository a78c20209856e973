// The level pages drawn at both window shapes, with a server holding levels: every page shows
// its rows, and nothing a finger presses is off screen or under another button.

#include <memory>
#include <string>

#include "app/levelserver/embedded_level_server.h"
#include "app/levelserver/sqlite_level_store.h"
#include "levels/level_server_address.h"
#include "levels/menu_page_glidora.h"
#include "levels/tarn_json_list_parser.h"
#include "platform/core/log.h"
#include "platform/net/http_system.h"
#include "platform/store/key_value_store.h"
#include "platform/store/store_system.h"
#include "platform/ui/interface_system.h"
#include "tests/content/drawn_game.h"

namespace lr {
namespace {

using Page = menuPageGlidora::Page;

// One ramp is enough, since the test lists levels and never rides one.
constexpr const char* kLevel =
    "<levels skyno='1_0'><el name='Ramp' xx='40' yy='0' rotz='0' /></levels>";

// Adds a local level server, with its database in the test's own folder, to the drawn game. The
// server is filled and its address set before boot, so the pages find levels on their first
// request.
class LevelPagesDrawTest : public DrawnGame {
protected:
    void SetUp() override {
        DrawnGame::SetUp();
        // A skip in the base SetUp returns only from there. Going on would use an empty dataDir_
        // and put the server folder in the working directory.
        if (IsSkipped()) return;
        fillServer();
        server_ = std::make_unique<levelserver::EmbeddedLevelServer>(dataDir_ / "server");
        // The port is known only once the server exists, so the address is set after it.
        LevelServerAddress::setServer("http://127.0.0.1:" + std::to_string(server_->port()));
        engine_->addSystem(std::make_unique<HttpSystem>());
    }
    void TearDown() override {
        // The engine, with its HTTP system, goes before the server it talks to.
        DrawnGame::TearDown();
        server_.reset();
        // The address is shared by the whole process and would otherwise carry over into the next
        // test.
        LevelServerAddress::clear();
    }

    // Levels by several players, some played and rated, so the rows have something to say.
    void fillServer() {
        std::filesystem::create_directories(dataDir_ / "server");
        levelserver::SqliteLevelStore store(dataDir_ / "server" / "levels.sqlite");
        const char* players[] = {"Ann Lee", "Bo", "Carla 7", "Dee Dee", "Eli"};
        // Names run from 111111 in steps of 7 to 111279 at i = 24. Times grow with i, so the last
        // one is the newest, and makers repeat every five levels.
        for (int i = 0; i < 25; ++i) {
            const std::string name = std::to_string(111111 + i * 7);
            const std::string owner = std::string("owner-") + players[i % 5];
            store.upload(name, owner, kLevel, 1'700'000'000 + i);
            store.registerLevel(name, players[i % 5], "temail", 1'700'000'000 + i, owner);
            // Plays cycle from 0 to 5, so 111146 (i = 5) is among the most played. Every third
            // level gets one rating: i = 3 gets 4 stars.
            for (int p = 0; p < i % 6; ++p) store.countPlay(name);
            if (i % 3 == 0) store.rate(name, "rater", 1 + i % 5);
        }
    }
    // This phone made two levels, one published, and rode one of the server's.
    void fillPhone() {
        // Writes the same file that boot's store opens, so this must run before boot.
        Log log;
        KeyValueStore store(KeyValueStore::fileIn(dataDir_), log);
        store.setText("myuname", "Ann Lee");
        // Names are joined by underscores. 111111 is also on the server, while 456712 exists only
        // here.
        store.setText("createulevels", "111111_456712");
        for (const char* name : {"111111", "456712"}) {
            store.setText(name, kLevel);
            store.setText(std::string(name) + "uname", "Ann Lee");
        }
        store.setText("111111ispublished", "true");
        store.setText("456712ispublished", "false");
        // Both names are on the server too, as i = 1 and i = 2.
        store.setText("ulevelss", "111118_111125");
    }

    // Checks the buttons and text fields of the last drawn pass, so a frame must have run since
    // the page changed. Failures don't stop the loops, so one run reports every bad item.
    void expectPressableOnScreen(const std::string& page) {
        const auto items = engine_->system<InterfaceSystem>()->lastPass();
        const Screen s = GetParam();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const GuiItem& a = items[i];
            if (a.kind != GuiItemKind::Button && a.kind != GuiItemKind::TextField) continue;
            EXPECT_TRUE(a.rect.x >= 0 && a.rect.y >= 0 && a.rect.x + a.rect.width <= s.width &&
                        a.rect.y + a.rect.height <= s.height)
                << page << ": \"" << a.text << "\" goes off screen";
            // Starting at i + 1 tests each pair once and never an item against itself.
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                const GuiItem& b = items[j];
                if (b.kind != GuiItemKind::Button && b.kind != GuiItemKind::TextField) continue;
                // Strict comparisons let neighbours share an edge: spans 0 to 100 and 100 to 200
                // don't overlap.
                const bool overlap =
                    a.rect.x < b.rect.x + b.rect.width && b.rect.x < a.rect.x + a.rect.width &&
                    a.rect.y < b.rect.y + b.rect.height && b.rect.y < a.rect.y + a.rect.height;
                EXPECT_FALSE(overlap)
                    << page << ": \"" << a.text << "\" and \"" << b.text << "\" overlap";
            }
        }
    }

    std::unique_ptr<levelserver::EmbeddedLevelServer> server_;
};

TEST_P(LevelPagesDrawTest, EveryPageShowsItsRowsWithEverythingPressableOnScreen) {
    fillPhone();
    boot("LevelMenu");
    // Steps frames until all three server lists have left Loading. The count only bounds the wait:
    // a list that never arrives shows up below as a missing row.
    for (int i = 0; i < 20000; ++i) {
        const TarnJsonListParser* l = TarnJsonListParser::mee;
        if (l && l->newestState != TarnJsonListParser::ListState::Loading &&
            l->topState != TarnJsonListParser::ListState::Loading &&
            l->dailyState != TarnJsonListParser::ListState::Loading)
            break;
        engine_->frame(Engine::kVirtualFrame);
    }
    auto& pages = *engine_->findObjectOfType<menuPageGlidora>();
    struct Shown {
        Page page;
        const char* name;
        std::string row;  ///< a label the page must show
    };
    // Read after the wait, because the name comes with the daily list and the test doesn't choose
    // it.
    const std::string daily = "Today: " + std::string(TarnJsonListParser::dailyChallengelevelName);
    // Each row follows from the data above: 456712 is the unpublished level, 111118 a downloaded
    // one, 111279 the newest, and 111146 has five plays.
    for (const Shown& shown :
         {Shown{Page::MyLevels, "levels_my", "456712   (on this phone)"},
          Shown{Page::Downloaded, "levels_downloaded", "111118"},
          Shown{Page::Newest, "levels_newest", "111279"}, Shown{Page::Top, "levels_top", "111146"},
          Shown{Page::Daily, "levels_daily", daily}}) {
        pages.showPage(shown.page);
        // Lets the page change take effect before the picture; shot then steps another frame, and
        // the checks read that one.
        engine_->frame(Engine::kVirtualFrame);
        shot(shown.name);
        EXPECT_NE(engine_->system<InterfaceSystem>()->findItem(shown.row), nullptr)
            << shown.name << " lacks " << shown.row;
        expectPressableOnScreen(shown.name);
    }
    // The newest page's strip names the makers of the newest levels, each once.
    pages.showPage(Page::Newest);
    engine_->frame(Engine::kVirtualFrame);
    const auto tiles = pages.creatorTiles();
    // Twenty-five levels by five makers give five tiles. Eli comes first as the maker of the
    // newest level, i = 24.
    ASSERT_EQ(tiles.size(), 5u);
    EXPECT_EQ(tiles[0].creator, "Eli");
    EXPECT_NE(engine_->system<InterfaceSystem>()->findItem("Dee Dee"), nullptr);
}

// Runs the test once in landscape and once in portrait, as rows that fit one shape may run off the
// other.
INSTANTIATE_TEST_SUITE_P(Screens, LevelPagesDrawTest,
                         ::testing::Values(Screen{1280, 720}, Screen{720, 1280}),
                         DrawnGame::screenName);

}  // namespace
}  // namespace lr
