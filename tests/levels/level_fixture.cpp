#include "tests/levels/level_fixture.h"

#include <cstdlib>
#include <memory>

#include "editor/main_view.h"
#include "editor/rt_controller.h"
#include "game/level_header.h"
#include "levels/prev_created.h"
#include "platform/store/store_system.h"
#include "progress/loading.h"

namespace lr {

namespace fs = std::filesystem;

namespace {

void resetStatics() {
    MainView::allobjs.clear();
    RTController::InventortList.clear();
    prevCreated::lvledit = false;
    prevCreated::overwriteLevelName.clear();
    LevelHeader::skyboxnumber = 1;
    LevelHeader::lvldistance = 0;
    Loading::levelName.clear();
    LevelParser::currentLevelName.clear();
    LevelParser::levelElements.clear();
}

// The lambda keeps the two pointers and not copies of the texts, so pass string literals or
// something else that outlives the engine. The "(copy)" in the name shows whether the placing code
// gave the piece its proper name.
void addStandIn(Engine& engine, const char* name, const char* tag) {
    engine.prefabs().add(name, [name, tag](Engine& e) -> GameObject& {
        GameObject& piece = e.createObject(std::string(name) + "(copy)");
        piece.setTag(tag);
        return piece;
    });
}

void buildPlay(Engine& engine) {
    // Ten markers stand at z 100 to 1000, so a level's distance can be 0 to 9.
    for (int i = 0; i < 10; ++i) {
        engine.createObject("Endpoint" + std::to_string(i))
            .transform()
            .setPosition(LevelFixture::endpoint(i));
    }
    engine.createObject("LevelComplete_End").transform().setPosition(LevelFixture::kFinishStart);
}

}  // namespace

LevelFixture::LevelFixture() {
    resetStatics();
    std::string pattern = (fs::temp_directory_path() / "lr-levels-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
    engine.addSystem(std::make_unique<StoreSystem>(
        std::make_unique<KeyValueStore>(KeyValueStore::fileIn(dir_), engine.log())));
    engine.scenes().add({"LevelEditor", -1, [](Engine&) {}});
    engine.scenes().add(
        {"Loading", -1, [](Engine& e) { e.createObject("Loading").addComponent<Loading>(); }});
    engine.scenes().add({"LevelPlay", -1, buildPlay});
    engine.scenes().add({"Menu", -1, [](Engine&) {}});
    addStandIn(engine, "Ramp", "Ground");
    addStandIn(engine, "Curve90", "Obstacle");
    addStandIn(engine, "circle", "Obstacle");
    // Created before the first scene loads, yet still used in LevelPlay, so the parser has to
    // survive scene changes.
    engine.createObject("LevelParser").addComponent<LevelParser>();
    goTo("LevelEditor");
}

LevelFixture::~LevelFixture() {
    // The engine is a member and is destroyed after this body, so the lists are emptied while the
    // objects they refer to still exist.
    resetStatics();
    // With an error code remove_all does not throw on a file system error, which in a destructor
    // would end the program.
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

void LevelFixture::frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(Engine::kVirtualFrame);
}

void LevelFixture::goTo(std::string_view scene) {
    engine.loadScene(scene);
    frames(2);
}

bool LevelFixture::reachPlay() {
    for (int i = 0; i < 60 && engine.activeScene() != "LevelPlay"; ++i) frames();
    // Asked again after the loop, so arriving on the sixtieth frame still counts.
    return engine.activeScene() == "LevelPlay";
}

GameObject& LevelFixture::place(const std::string& name, const glm::vec3& at, float rotz) {
    GameObject& piece = *engine.instantiate(name, at);
    // Replaces the "(copy)" name, so placedNames() gives "Ramp".
    piece.setName(name);
    piece.transform().setEulerAngles({0, 0, rotz});
    MainView::allobjs.emplace_back(piece);
    return piece;
}

std::string LevelFixture::placedNames() const {
    std::string names;
    for (const Ref<GameObject>& piece : MainView::allobjs) {
        if (!names.empty()) names += ' ';
        names += piece ? piece->name() : "(gone)";
    }
    return names;
}

}  // namespace lr
