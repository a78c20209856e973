#include "app/game/game_app.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "content/content_registry.h"
#include "platform/input/input.h"
#include "platform/store/store_system.h"
#include "runner/run_record.h"

namespace lr {
namespace {

// A headless run without --seconds still has to end: long enough for a whole run.
constexpr double kDefaultHeadlessSeconds = 60.0;

}  // namespace

GameApp::GameApp(GameOptions options)
    : options_(std::move(options)), engine_(std::make_unique<Engine>(options_.seed)) {}

GameApp::~GameApp() = default;

void GameApp::openDataDir() {
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    if (ec) {
        std::cerr << "lanerider: cannot make the data folder " << options_.dataDir << ": "
                  << ec.message() << "; progress will not be kept\n";
    }
    engine_->log().setFile(options_.dataDir / "lanerider.log");
}

void GameApp::addSystems() {
    engine_->addSystem(std::make_unique<Input>());
    engine_->addSystem(std::make_unique<StoreSystem>(
        std::make_unique<KeyValueStore>(KeyValueStore::fileIn(options_.dataDir), engine_->log())));
}

void GameApp::startFirstScene() {
    ContentConfig config;
    config.autoplay = options_.autoplay;
    config.levelServer = options_.levelServer.value_or("");
    config.raceServer = options_.raceServer.value_or("");
    registerContent(*engine_, config);
    if (options_.scene) {
        engine_->loadScene(*options_.scene);
    } else {
        engine_->loadScene(0);
    }
    // The first scene is built by the first frame's end; a name nobody registered is a bad
    // flag, not something to run with an empty world.
    if (engine_->activeScene().empty() && options_.scene &&
        !engine_->scenes().byName(*options_.scene)) {
        std::string names;
        for (const auto& s : engine_->scenes().all()) names += (names.empty() ? "" : ", ") + s.name;
        throw std::invalid_argument("--scene: no scene named \"" + *options_.scene +
                                    "\"; the scenes are: " + names);
    }
}

int GameApp::runHeadless() {
    const double seconds = options_.seconds.value_or(kDefaultHeadlessSeconds);
    // The virtual clock: fixed frames as fast as the machine goes, so a run replays exactly.
    const auto frames = static_cast<long>(seconds / Engine::kVirtualFrame + 0.5);
    for (long i = 0; i < frames; ++i) engine_->frame(Engine::kVirtualFrame);
    return 0;
}

void GameApp::printSummary() {
    nlohmann::ordered_json store = nlohmann::ordered_json::object();
    KeyValueStore& kv = progressStore(*engine_);
    for (const auto& [key, value] : kv.values()) {
        if (const int* i = std::get_if<int>(&value)) {
            store[key] = *i;
        } else if (const std::string* s = std::get_if<std::string>(&value)) {
            store[key] = *s;
        }
    }
    const RunRecord& run = RunRecord::last();
    nlohmann::ordered_json line = {
        {"scenes", engine_->visitedScenes()},   {"distance", run.distance}, {"coins", run.coins},
        {"best_score", kv.getInt("BestScore")}, {"crashed", run.crashed},   {"store", store},
    };
    std::cout << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
}

int GameApp::run() {
    openDataDir();
    addSystems();
    startFirstScene();
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!options_.headless && !hasDisplay) {
        std::cerr << "lanerider: no display; running headless\n";
        options_.headless = true;
    }
    if (!options_.headless) {
        // Drawing to a window arrives with the renderer; until then every run is headless.
        std::cerr << "lanerider: this build draws nothing yet; running headless\n";
    }
    if (options_.screenshot || options_.benchFrames) {
        std::cerr
            << "lanerider: --screenshot and --bench-frames have no effect yet in this build\n";
    }
    if (options_.levelServer || options_.raceServer) {
        std::cerr
            << "lanerider: --level-server and --race-server have no effect yet in this build\n";
    }
    const int status = runHeadless();
    if (options_.summary) printSummary();
    return status;
}

}  // namespace lr
