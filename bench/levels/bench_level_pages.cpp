// The level pages against a level server holding many levels: the time from entering
// "LevelMenu" to its first page of rows drawn and to every list fetched (ten pages of 100 of
// the newest and of the top levels, and the daily challenge), and from tapping a row to riding
// that level in "LevelPlay" with its pieces placed. The game runs headless in this process,
// the server in-process on loopback with its SQLite database filled beforehand; the figures are
// wall-clock medians over several entries.
// Usage: bench_level_pages [levels, default 10000] [runs, default 5]
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/levelserver/embedded_level_server.h"
#include "app/levelserver/sqlite_level_store.h"
#include "content/content_registry.h"
#include "editor/level_run_record.h"
#include "levels/level_server_address.h"
#include "levels/menu_page_glidora.h"
#include "levels/tarn_json_list_parser.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input.h"
#include "platform/net/http_system.h"
#include "platform/store/store_system.h"
#include "platform/ui/interface_system.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using lr::TarnJsonListParser;

// Reads a steady clock, so a change of the system time during a run does not bend the figures.
double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Returns before the server is built on the same folder, so this store object is gone by then.
// Each level is uploaded and registered under the same owner.
void fill(const fs::path& dir, int levels) {
    fs::create_directories(dir);
    lr::levelserver::SqliteLevelStore store(dir / "levels.sqlite");
    const std::string text =
        "<levels skyno='1_0'><el name='Ramp' xx='40' yy='0' rotz='0' /><el name='circle' "
        "xx='-40' yy='0' rotz='0' /></levels>";
    // The time rises by one second per level, so the highest number is the newest. Owners repeat
    // every 97 levels: i = 100 gives level 111211, owner3 and player 3.
    for (int i = 0; i < levels; ++i) {
        const std::string name = std::to_string(111111 + i);
        const std::string owner = "owner" + std::to_string(i % 97);
        store.upload(name, owner, text, 1'700'000'000 + i);
        store.registerLevel(name, "player " + std::to_string(i % 97), "temail", 1'700'000'000 + i,
                            owner);
    }
}

struct Game {
    std::unique_ptr<lr::Engine> engine;

    explicit Game(const fs::path& dataDir) {
        engine = std::make_unique<lr::Engine>(7);
        engine->addSystem(std::make_unique<lr::Input>());
        engine->addSystem(std::make_unique<lr::StoreSystem>(std::make_unique<lr::KeyValueStore>(
            lr::KeyValueStore::fileIn(dataDir), engine->log())));
        engine->addSystem(std::make_unique<lr::AudioSystem>(*engine, lr::AudioDevice::None));
        engine->addSystem(std::make_unique<lr::InterfaceSystem>(*engine));
        engine->addSystem(std::make_unique<lr::HttpSystem>());
        lr::registerContent(*engine, {});
    }
    // Steps the engine by the fixed kVirtualFrame, however much real time the last frame took;
    // frames follow each other without a pause.
    void frame() { engine->frame(lr::Engine::kVirtualFrame); }
    // Tests the condition before the first frame, so it may return without running one. The 60 s
    // limit is looked at between frames, so one slow frame can overrun it; false means the limit
    // came first.
    bool frameUntil(const std::function<bool()>& done) {
        const auto start = Clock::now();
        while (!done()) {
            if (msSince(start) > 60'000) return false;
            frame();
        }
        return true;
    }
    const lr::GuiItem* item(const std::string& text) {
        return engine->system<lr::InterfaceSystem>()->findItem(text);
    }
};

// Sorts its own copy. For an even count it picks the upper of the two middle values: runs of 1, 2,
// 3 and 4 ms give index 2, hence 3 ms. No runs give -1.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int levels = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    std::string pattern = (fs::temp_directory_path() / "lr-bench-pages-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    const fs::path root = pattern;
    const auto filling = Clock::now();
    fill(root / "server", levels);
    std::printf("filled the server with %d levels in %.1f s\n", levels, msSince(filling) / 1000);

    lr::levelserver::EmbeddedLevelServer server(root / "server");
    // Has to precede the first LevelMenu load, which fetches from this address; the port is known
    // once the server object exists.
    lr::LevelServerAddress::setServer("http://127.0.0.1:" + std::to_string(server.port()));
    Game game(root / "player");
    std::vector<double> firstPage, allLists, tapToRide;
    for (int run = 0; run < runs; ++run) {
        auto start = Clock::now();
        game.engine->loadScene("LevelMenu");
        // The emptiness test must stand first, since front() on an empty list is undefined. Having
        // the data is not enough: the first row must also be found in the interface.
        const bool drawn = game.frameUntil([&] {
            return !TarnJsonListParser::AllUserLevelsList.empty() &&
                   game.item(TarnJsonListParser::AllUserLevelsList.front().levelname);
        });
        firstPage.push_back(drawn ? msSince(start) : -1);
        // The parser pointer may still be null here. Each list must have left Loading, whichever
        // state it reached; start is not reset, so this figure includes the first page's time.
        const bool listed = game.frameUntil([&] {
            const TarnJsonListParser* l = TarnJsonListParser::mee;
            return l && l->newestState != TarnJsonListParser::ListState::Loading &&
                   l->topState != TarnJsonListParser::ListState::Loading &&
                   l->dailyState != TarnJsonListParser::ListState::Loading;
        });
        allLists.push_back(listed ? msSince(start) : -1);
        const std::string first = TarnJsonListParser::AllUserLevelsList.front().levelname;
        const lr::GuiItem* row = game.item(first);
        if (!row) break;
        const glm::vec2 at = game.engine->system<lr::InterfaceSystem>()->pointerPositionOf(*row);
        lr::Input& input = *game.engine->system<lr::Input>();
        // Clears the count the run before left; its 2 would otherwise still stand in the record.
        lr::LevelRunRecord::last().spawned = 0;
        start = Clock::now();
        // The frame between press and release lets the game see them as two separate events.
        input.injectPointerDown(at);
        game.frame();
        input.injectPointerUp(at);
        // The 2 matches the two pieces in the text fill() stores; change one and the other must
        // follow.
        const bool riding = game.frameUntil([&] {
            return game.engine->activeScene() == "LevelPlay" &&
                   lr::LevelRunRecord::last().spawned == 2;
        });
        tapToRide.push_back(riding ? msSince(start) : -1);
    }
    std::printf("entering LevelMenu to the first page drawn: %.1f ms median\n", median(firstPage));
    std::printf("entering LevelMenu to every list fetched (%zu newest, %zu top): %.1f ms median\n",
                TarnJsonListParser::AllUserLevelsList.size(),
                TarnJsonListParser::TopUserLevelsList.size(), median(allLists));
    std::printf("tapping a row to riding it: %.1f ms median\n", median(tapToRide));
    // The game goes first, while its server still runs, and the folder last, once neither uses it.
    game.engine.reset();
    server.stop();
    std::error_code ec;
    fs::remove_all(root, ec);
    return 0;
}
