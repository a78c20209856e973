/*
 * Sets up an engine that can save, open and spawn levels with small scenes in place of the full
 * ones. The constructor clears the editor's and the parser's static state, adds the systems, the
 * store and the prefabs, registers three scenes, then sets up the level parser and enters
 * LevelEditor. frames advances game time, and goTo loads a scene and lets it run.
 */
#include "tests/content/pieces/piece_fixture.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "content/game_systems.h"
#include "content/levels/level_store_setup.h"
#include "content/pieces/piece_prefabs.h"
#include "editor/main_view.h"
#include "editor/rt_controller.h"
#include "levels/level_parser.h"
#include "levels/prev_created.h"
#include "platform/store/store_system.h"
#include "progress/loading.h"

namespace lr {

namespace fs = std::filesystem;

namespace {

// These lists and flags are static and outlive any one engine, so they are cleared at both ends of
// a test: nothing is inherited from the last and nothing is left for the next.
void resetStatics() {
    MainView::allobjs.clear();
    RTController::InventortList.clear();
    prevCreated::lvledit = false;
    prevCreated::overwriteLevelName.clear();
    LevelParser::levelElements.clear();
    LevelParser::currentLevelName.clear();
}

}  // namespace

PieceFixture::PieceFixture() {
    resetStatics();
    std::string pattern = (fs::temp_directory_path() / "lr-pieces-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
    ensureGameSystems(engine);
    engine.addSystem(std::make_unique<StoreSystem>(
        std::make_unique<KeyValueStore>(KeyValueStore::fileIn(dir_), engine.log())));
    registerPiecePrefabs(engine.prefabs());
    engine.scenes().add({"LevelEditor", -1, [](Engine&) {}});
    engine.scenes().add(
        {"Loading", -1, [](Engine& e) { e.createObject("Loading").addComponent<Loading>(); }});
    engine.scenes().add({"LevelPlay", -1, [](Engine& e) {
                             for (int i = 0; i < 10; ++i)
                                 e.createObject("Endpoint" + std::to_string(i));
                             e.createObject("LevelComplete_End");
                         }});
    ensureLevelParser(engine);
    goTo("LevelEditor");
}

PieceFixture::~PieceFixture() {
    resetStatics();
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

void PieceFixture::frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(Engine::kVirtualFrame);
}

void PieceFixture::goTo(const char* scene) {
    engine.loadScene(scene);
    frames(2);
}

}  // namespace lr
