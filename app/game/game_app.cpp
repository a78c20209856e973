#include "app/game/game_app.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "app/game/config_file.h"
#include "app/game/message_screen.h"
#include "app/game/race_trace.h"
#include "app/game/store_banner.h"
#include "app/levelserver/embedded_level_server.h"
#include "app/raceserver/race_host.h"
#include "content/audio/game_clips.h"
#include "content/content_registry.h"
#include "content/levels/level_store_setup.h"
#include "content/menu/menu_music.h"
#include "content/menu/menu_services.h"
#include "content/scenes/race_scene.h"
#include "course/course_record.h"
#include "editor/level_run_record.h"
#include "game/saved_keys.h"
#include "levels/level_parser.h"
#include "levels/level_server_address.h"
#include "levels/owner_token.h"
#include "platform/audio/audio_system.h"
#include "platform/core/frame_pacer.h"
#include "platform/core/process_clock.h"
#include "platform/input/input.h"
#include "platform/net/http_system.h"
#include "platform/render/frame_bench.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/null_renderer.h"
#include "platform/render/resolution_governor.h"
#include "platform/render/screenshot_taker.h"
#include "platform/render/window.h"
#include "platform/render/window_input.h"
#include "platform/render/window_system.h"
#include "platform/services/file_analytics.h"
#include "platform/store/data_folder_lock.h"
#include "platform/store/store_system.h"
#include "platform/ui/interface_system.h"
#include "progress/desktop_settings.h"
#include "race/multi_setup.h"
#include "race/race_bridge.h"
#include "race/race_record.h"
#include "race/race_room_flow.h"
#include "race/tarn_multi_manager.h"
#include "runner/mission_record.h"
#include "runner/run_record.h"

namespace lr {
namespace {

// A headless run without --seconds still has to end: long enough for a whole run.
constexpr double kDefaultHeadlessSeconds = 60.0;
// A screenshot waits this long past its --at time (in unscaled seconds) for a frame to reach
// it; a game frozen at time scale 0 would otherwise never get there.
constexpr double kScreenshotGraceSeconds = 30.0;
// An unfocused window still shows its last picture, but nothing in it moves: drawing it
// twenty times a second is plenty and leaves the machine to whatever took the focus.
constexpr auto kUnfocusedFrame = std::chrono::milliseconds(50);
// Where the swap does not wait for the display's refresh (Xvfb, a driver that refuses vsync)
// the loop would spin as fast as it can; no screen shows more than this many frames a second.
constexpr auto kShortestFrame = std::chrono::microseconds(1'000'000 / 240);
// Long enough to read the message that another copy holds the data folder, short enough that
// a player who started the game twice by accident is not kept waiting.
constexpr auto kFolderHeldMessageTime = std::chrono::seconds(6);
// A copy turned away from a held data folder did not run: a failure, not a bad flag.
constexpr int kFolderHeldStatus = 1;

}  // namespace

GameApp::GameApp(GameOptions options)
    : options_(std::move(options)),
      seedFromClock_(!options_.seed),
      seed_(options_.seed.value_or(seedFromClock())),
      engine_(std::make_unique<Engine>(seed_)) {}

GameApp::~GameApp() = default;

bool GameApp::openDataDir() {
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    if (ec) {
        std::cerr << "lanerider: cannot make the data folder " << options_.dataDir << ": "
                  << ec.message() << "; progress will not be kept\n";
    }
    folderLock_ = std::make_unique<DataFolderLock>(options_.dataDir);
    if (folderLock_->state() == DataFolderLock::State::HeldElsewhere) return false;
    // Only the copy that holds the folder writes its log.
    // Options made in code (tests) may name only the data folder: the log goes there too.
    const std::filesystem::path logDir =
        options_.logDir.empty() ? options_.dataDir : options_.logDir;
    if (logDir != options_.dataDir) std::filesystem::create_directories(logDir, ec);
    engine_->log().setFile(logDir / "lanerider.log");
    if (folderLock_->state() == DataFolderLock::State::Unavailable) {
        engine_->log().write("lanerider: " + folderLock_->why() +
                             "; nothing keeps a second copy of the game off this folder");
    }
    return true;
}

int GameApp::refuseHeldFolder() {
    const long holder = folderLock_->holder();
    const std::string message =
        "Another copy of the game" +
        (holder > 0 ? " (process " + std::to_string(holder) + ")" : std::string()) +
        " is using the data folder " + options_.dataDir.string() +
        ". Close it first, or start this one with another --data-dir.";
    std::cerr << "lanerider: " << message << "\n";
    lookForDisplay();
    chooseBackends();
    if (!window_) return kFolderHeldStatus;
    engine_->addSystem(std::make_unique<WindowSystem>(*engine_, *window_));
    engine_->addSystem(std::make_unique<GlRenderer>(*engine_, *window_));
    engine_->addSystem(std::make_unique<InterfaceSystem>(*engine_)).attachWindow(*window_);
    engine_->createObject("Message").addComponent<MessageScreen>().text = message;
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + kFolderHeldMessageTime;
    for (auto last = Clock::now(); Clock::now() < until && !window_->closeRequested();) {
        const auto now = Clock::now();
        stepFrame(std::chrono::duration<double>(now - last).count());
        last = now;
        std::this_thread::sleep_until(now + kUnfocusedFrame);
    }
    return kFolderHeldStatus;
}

void GameApp::logSeed() {
    // Every street can be ridden again: the log and the summary say which one this was.
    engine_->log().write("seed " + std::to_string(seed_) +
                         (seedFromClock_ ? " (from the clock; --seed " + std::to_string(seed_) +
                                               " rides this street again)"
                                         : " (from --seed)"));
}

void GameApp::readConfig() {
    config_ = ConfigFile::read(options_.config, engine_->log());
    if (!options_.levelServer && !config_.levelServer.empty())
        options_.levelServer = config_.levelServer;
    if (!options_.raceServer && !config_.raceServer.empty())
        options_.raceServer = config_.raceServer;
    if (!options_.analyticsUrl && !config_.analyticsUrl.empty())
        options_.analyticsUrl = config_.analyticsUrl;
}

void GameApp::addAnalytics() {
    FileAnalyticsDef def;
    def.folder = options_.dataDir / "analytics";
    def.collectorUrl = options_.analyticsUrl.value_or("");
    engine_->addSystem(std::make_unique<FileAnalytics>(*engine_, std::move(def)));
}

void GameApp::lookForDisplay() {
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!options_.headless && !hasDisplay) {
        std::cerr << "lanerider: no display; running headless\n";
        options_.headless = true;
    }
}

void GameApp::startFontBake() {
    // Tens of milliseconds of packing glyphs, hidden behind the window's opening. Nothing
    // else touches ImGui until the interface system takes the result.
    fontsBaking_ = std::async(std::launch::async, [drawn = !options_.headless] {
        GuiFonts fonts = GuiFonts::bake(InterfaceConfig{}.fontFile);
        if (drawn) fonts.prepareTexture();
        return fonts;
    });
}

void GameApp::startClipSynthesis() {
    // The game's sounds and music are synthesized once, into statics whose first use waits
    // for this worker if it has not finished: the first scene's build need not make them.
    clipsMaking_ = std::async(std::launch::async, [] {
        GameClips::get();
        menuMusic();
    });
}

void GameApp::chooseBackends() {
    if (options_.headless) return;
    WindowDef def;
    // Waiting for the display's refresh would measure the display, not the game.
    def.vsync = !options_.benchFrames && !options_.screenshot;
    if (options_.window) {
        def.width = options_.window->x;
        def.height = options_.window->y;
    }
    window_ = Window::open(def, engine_->log());
    if (!window_) {
        const auto& lines = engine_->log().lines();
        std::cerr << "lanerider: cannot open a window (" << (lines.empty() ? "" : lines.back())
                  << "); running headless\n";
        options_.headless = true;
    }
}

void GameApp::addSystems() {
    // The window goes first: its events are polled at the start of a frame, before Input
    // applies them and before sound looks whether the game is paused.
    if (window_) engine_->addSystem(std::make_unique<WindowSystem>(*engine_, *window_));
    Input& input = engine_->addSystem(std::make_unique<Input>());
    if (window_) {
        windowInput_ = std::make_unique<WindowInput>(*window_, input, engine_->log());
        // A pad SDL does not know yet can be described in a file beside the configuration.
        windowInput_->controllers().addMappings(options_.config.parent_path() /
                                                "gamecontrollerdb.txt");
    }
    // Finding a sound card can take a tenth of a second; the game starts without waiting and
    // its sounds start on the device once it is open. Meanwhile nothing else starts an SDL
    // subsystem or sets an SDL hint (the window's and the controllers' were started before).
    std::future<AudioOpening> sound;
    if (!options_.headless)
        sound = std::async(std::launch::async, AudioSystem::openDevice, AudioDevice::Sdl);
    engine_->addSystem(std::make_unique<StoreSystem>(
        std::make_unique<KeyValueStore>(KeyValueStore::fileIn(options_.dataDir), engine_->log())));
    engine_->addSystem(std::make_unique<HttpSystem>());
    markStartUp("store");
    connectLevelServer();
    markStartUp("level server");
    addRaceBridge();
    addAnalytics();
    addDrawingSystems(std::move(sound));
    pacer_ = &engine_->addSystem(std::make_unique<FramePacer>());
    if (window_) governor_ = &engine_->addSystem(std::make_unique<ResolutionGovernor>(renderer_));
    // The player's settings apply before the first scene shows; a --window flag wins over the
    // stored size for this run only.
    DesktopSettings& settings = DesktopSettings::Instance(*engine_);
    if (options_.window && window_) settings.holdWindow(*options_.window);
}

void GameApp::addRaceBridge() {
    RaceBridgeConfig config;
    config.nameKey = SavedKeys::UserNameKey;
    // The flag was checked when it was parsed; without it the bridge keeps its default address
    // and waits for the race menus to sign in.
    if (options_.raceServer) splitHostPort(*options_.raceServer, config.host, config.port);
    const bool hosting = options_.hostRace && hostRace(config);
    const bool signIn = hosting || options_.raceServer;
    RaceBridge& bridge = engine_->addSystem(std::make_unique<RaceBridge>(*engine_, config));
    bridge.init();
    if (signIn) bridge.attemptSilentAuthentication();
}

void GameApp::connectLevelServer() {
    if (options_.levelServer) {
        const std::string& url = *options_.levelServer;
        if (url.starts_with("http://") || url.starts_with("https://")) {
            LevelServerAddress::setServer(url);
        } else {
            std::cerr << "lanerider: --level-server needs an http:// or https:// address, not \""
                      << url << "\"; the level pages stay offline\n";
        }
        return;
    }
    // No server named: the game serves its own (started on a worker by startLevelServer).
    try {
        levelServer_ = levelServerOpening_.get();
        LevelServerAddress::setServer("http://127.0.0.1:" + std::to_string(levelServer_->port()));
        engine_->log().write("level server: serving on 127.0.0.1:" +
                             std::to_string(levelServer_->port()));
    } catch (const std::exception& e) {
        engine_->log().write(std::string("level server: cannot run one here (") + e.what() +
                             "); the level pages stay offline");
    }
}

void GameApp::startLevelServer() {
    if (options_.levelServer) return;
    // Opening its database and starting its threads takes tens of milliseconds, which the
    // window's opening on the main thread hides. Its database sits beside the progress store,
    // so publishing and the lists work on a fresh machine.
    levelServerOpening_ = std::async(std::launch::async, [dir = options_.dataDir / "levelserver"] {
        return std::make_unique<levelserver::EmbeddedLevelServer>(dir);
    });
}

bool GameApp::hostRace(RaceBridgeConfig& bridge) {
    raceserver::RaceServerConfig config;
    // Every address of this machine, so players on the LAN reach it; the game itself comes
    // in over loopback.
    config.host = "0.0.0.0";
    config.port = bridge.port;
    std::string name = progressStore(*engine_).getText(SavedKeys::UserNameKey);
    raceHost_ = std::make_unique<raceserver::RaceHost>(config, name.empty() ? "Lanerider" : name);
    if (!raceHost_->start()) {
        std::cerr << "lanerider: --host-race: cannot serve races on UDP port " << config.port
                  << "\n";
        raceHost_.reset();
        return false;
    }
    engine_->log().write("race host: serving races on UDP port " +
                         std::to_string(raceHost_->port()) + ", LAN discovery on " +
                         std::to_string(raceHost_->beaconPort()));
    bridge.host = "127.0.0.1";
    return true;
}

void GameApp::addBanner() {
    GameObject& banner = engine_->createObject("StoreBanner");
    banner.addComponent<StoreBanner>();
    engine_->dontDestroyOnLoad(banner);
}

void GameApp::addDrawingSystems(std::future<AudioOpening> sound) {
    if (window_) {
        renderer_ = &engine_->addSystem(std::make_unique<GlRenderer>(*engine_, *window_));
    } else {
        auto& nothingDrawn = engine_->addSystem(std::make_unique<NullRenderer>(*engine_));
        // No one reads a headless run's draw lists; working them out would cost most of it.
        nothingDrawn.setKeepsBooks(false);
        renderer_ = &nothingDrawn;
    }
    markStartUp("renderer");
    // After the renderer: it draws over the scene, and its GL objects go first.
    auto& ui = engine_->addSystem(
        std::make_unique<InterfaceSystem>(*engine_, InterfaceConfig{}, fontsBaking_.get()));
    markStartUp("interface");
    if (sound.valid()) {
        engine_->addSystem(std::make_unique<AudioSystem>(*engine_, std::move(sound)));
    } else {
        engine_->addSystem(std::make_unique<AudioSystem>(*engine_, AudioDevice::None));
    }
    if (window_) ui.attachWindow(*window_);
    // Last, so the picture it reads has everything drawn before it on it.
    if (options_.screenshot && window_) {
        screenshot_ = &engine_->addSystem(std::make_unique<ScreenshotTaker>(
            *engine_, *renderer_, *options_.screenshot, options_.screenshotAt));
    }
}

void GameApp::startFirstScene() {
    ContentConfig config;
    config.autoplay = options_.autoplay;
    config.dev = options_.dev;
    config.levelServer = options_.levelServer.value_or("");
    config.raceServer = options_.raceServer.value_or("");
    config.moreGamesAddress = config_.moreGamesUrl;
    config.storePageAddress = config_.storePageUrl;
    config.privacyAddress = config_.privacyUrl;
    config.ads = {config_.adTestMode,     config_.adPrimaryKey,         config_.adInterstitialUnit,
                  config_.adSecondaryKey, config_.adSecondaryPlacement, config_.postbackUrl,
                  config_.engineAdKey};
    registerContent(*engine_, config);
    // A name nobody registered is a bad flag, not something to run with an empty world.
    if (options_.scene && !engine_->scenes().byName(*options_.scene)) {
        std::string names;
        for (const auto& s : engine_->scenes().all()) names += (names.empty() ? "" : ", ") + s.name;
        throw std::invalid_argument("--scene: no scene named \"" + *options_.scene +
                                    "\"; the scenes are: " + names);
    }
    if (options_.level) {
        openLevelFile();
    } else if (options_.race) {
        startRace();
    } else if (options_.scene) {
        engine_->loadSceneNow(*options_.scene);
    } else {
        engine_->loadSceneNow(0);
    }
}

void GameApp::startRace() {
    // The race begins where the lobby would have begun it: the long-lived managers first.
    ensureMatchManager(*engine_);
    RaceRoomFlow* flow = RaceRoomFlow::mee;
    if (!flow) return;
    if (*options_.race == "ai") {
        flow->prepareComputerRace(3);
        engine_->loadSceneNow(kRaceSceneName);
        return;
    }
    MultiSetup::openAsLobby = true;
    engine_->loadSceneNow(TarnMultiManager::kGameModeScene);
    const std::string& race = *options_.race;
    if (race == "quick") {
        flow->startQuickRace();
    } else if (race == "invitations") {
        flow->awaitInvitation();
    } else if (race.starts_with(kJoinPrefix)) {
        flow->joinFriendsRace(race.substr(std::string_view(kJoinPrefix).size()));
    } else {
        // A room for the player and two friends, as the lobby's first friends button opens.
        if (race.starts_with(kInvitePrefix))
            flow->inviteWhenOpen(race.substr(std::string_view(kInvitePrefix).size()));
        flow->startFriendsRace(3);
    }
}

void GameApp::stepFrame(double seconds) {
    engine_->frame(seconds);
    if (!firstContentLogged_) noteFirstContent();
    if (raceTrace_) raceTrace_->frame(TarnMultiManager::mee);
}

void GameApp::noteFirstContent() {
    // Drawn: a frame in which some camera drew something. Headless: the first frame that ran
    // with a scene built (the null renderer keeps no books to ask).
    bool content = !engine_->activeScene().empty();
    if (window_ && renderer_) {
        int drawn = 0;
        for (const CameraStats& c : renderer_->stats().cameras) drawn += c.drawn;
        content = drawn > 0;
    }
    if (!content) return;
    firstContentLogged_ = true;
    char line[160];
    std::snprintf(line, sizeof line, "first frame with content: %.1f ms after start (%s, %s)",
                  msSinceProcessStart(), window_ ? "drawn" : "headless",
                  engine_->activeScene().c_str());
    engine_->log().write(line);
    // Where the time went, for whoever makes it shorter.
    std::string steps = "start-up steps (ms after start):";
    for (const StartUpStep& s : startUpSteps_) {
        std::snprintf(line, sizeof line, " %s %.1f,", s.name, s.ms);
        steps += line;
    }
    steps.pop_back();
    engine_->log().write(steps);
}

void GameApp::markStartUp(const char* step) {
    if (!firstContentLogged_) startUpSteps_.push_back({step, msSinceProcessStart()});
}

namespace {

/// A level's name from its file's name: the characters a level name may hold, the rest as "-"
/// (a "_" would split the stored lists of level names).
std::string levelNameOf(const std::filesystem::path& file) {
    std::string name = file.stem().string();
    for (char& c : name) {
        const bool kept =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!kept) c = '-';
    }
    return name.empty() ? std::string("level") : name;
}

}  // namespace

// The level goes the way a level opened from the pages goes: read, then "Loading", then
// "LevelPlay", where its pieces are placed once the scene is up.
void GameApp::openLevelFile() {
    std::ifstream in(*options_.level, std::ios::binary);
    std::ostringstream text;
    if (in.is_open()) text << in.rdbuf();
    if (!in.is_open() || in.bad()) {
        throw std::invalid_argument("--level: cannot read \"" + options_.level->string() + "\"");
    }
    ensureLevelParser(*engine_);
    LevelRunRecord& record = LevelRunRecord::last();
    record.ridden = true;
    record.name = levelNameOf(*options_.level);
    if (!LevelParser::mee->openLevelText(record.name, text.str())) {
        const auto& lines = engine_->log().lines();
        throw std::invalid_argument("--level: \"" + options_.level->string() +
                                    "\" is not a level text (" +
                                    (lines.empty() ? std::string() : lines.back()) + ")");
    }
}

int GameApp::runHeadless() {
    const double seconds = options_.seconds.value_or(kDefaultHeadlessSeconds);
    // The virtual clock: fixed frames as fast as the machine goes, so a run replays exactly.
    const auto frames = static_cast<long>(seconds / Engine::kVirtualFrame + 0.5);
    // A race with other programs keeps to the real clock's pace: the others' riders, their
    // syncs and the server's waits all run in real seconds.
    const bool paced = options_.race && *options_.race != "ai";
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < frames; ++i) {
        stepFrame(Engine::kVirtualFrame);
        if (paced)
            std::this_thread::sleep_until(
                start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(Engine::kVirtualFrame * double(i + 1))));
    }
    return 0;
}

int GameApp::runWindowed() {
    using Clock = std::chrono::steady_clock;
    const auto begin = Clock::now();
    const auto secondsAt = [&](Clock::time_point t) {
        return std::chrono::duration<double>(t - begin).count();
    };
    auto last = begin;
    while (!window_->closeRequested()) {
        if (options_.seconds && engine_->time().unscaledTime >= *options_.seconds) break;
        const auto now = Clock::now();
        pacer_->frameStarted(secondsAt(now));
        stepFrame(std::chrono::duration<double>(now - last).count());
        last = now;
        const auto worked = Clock::now();
        // The frame's own work, before any wait: what the 3D view's scale is chosen by.
        if (governor_) governor_->noteFrame(std::chrono::duration<double>(worked - now).count());
        const auto floor = now + (window_->hasFocus() ? kShortestFrame : kUnfocusedFrame);
        const auto capped =
            worked + std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(pacer_->waitBefore(secondsAt(worked))));
        std::this_thread::sleep_until(std::max(floor, capped));
    }
    return 0;
}

int GameApp::runBench() {
    const FrameBench::Result result =
        FrameBench::run(*engine_, *options_.benchFrames, window_.get());
    std::cout << FrameBench::format(result) << " (" << (window_ ? "GL" : "headless") << ", "
              << renderer_->surfacePixels().x << "x" << renderer_->surfacePixels().y << ")"
              << std::endl;
    return 0;
}

int GameApp::runScreenshot() {
    const double limit = options_.seconds.value_or(options_.screenshotAt + kScreenshotGraceSeconds);
    while (!screenshot_->done() && !window_->closeRequested() &&
           engine_->time().unscaledTime < limit) {
        stepFrame(Engine::kVirtualFrame);
    }
    if (!screenshot_->done()) {
        std::cerr << "lanerider: no frame reached game time " << options_.screenshotAt
                  << " s within " << limit << " s; no screenshot written\n";
        return 1;
    }
    if (!screenshot_->written()) {
        std::cerr << "lanerider: " << engine_->log().lines().back() << "\n";
        return 1;
    }
    std::cerr << "lanerider: wrote " << options_.screenshot->string() << "\n";
    return 0;
}

int GameApp::runFrames() {
    if (options_.benchFrames) return runBench();
    if (screenshot_) return runScreenshot();
    if (options_.screenshot) {
        std::cerr << "lanerider: --screenshot needs a window; run it with a display (for "
                     "example under xvfb-run -a)\n";
        return 1;
    }
    return window_ ? runWindowed() : runHeadless();
}

void GameApp::printSummary() {
    nlohmann::ordered_json store = nlohmann::ordered_json::object();
    KeyValueStore& kv = progressStore(*engine_);
    for (const auto& [key, value] : kv.values()) {
        if (key == owner_token::kKey) continue;  // a secret: never printed
        if (const int* i = std::get_if<int>(&value)) {
            store[key] = *i;
        } else if (const std::string* s = std::get_if<std::string>(&value)) {
            store[key] = *s;
        }
    }
    const RunRecord& run = RunRecord::last();
    nlohmann::ordered_json line = {
        {"scenes", engine_->visitedScenes()},
        {"seed", seed_},
        {"distance", run.distance},
        {"coins", run.coins},
        {"best_score", kv.getInt("BestScore")},
        {"crashed", run.crashed},
        {"store", store},
    };
    const MissionRecord& missions = MissionRecord::last();
    if (missions.reached > 0) {
        line["mission"] = {{"reached", missions.reached},
                           {"completed", missions.completed},
                           {"coins_paid", missions.coinsPaid}};
    }
    const RaceRecord& race = RaceRecord::last();
    if (race.ran) {
        nlohmann::ordered_json riders = nlohmann::ordered_json::array();
        for (const RaceRecord::Rider& r : race.riders) {
            riders.push_back({{"name", r.name},
                              {"place", r.place},
                              {"look", r.look},
                              {"distance", r.distance},
                              {"finished", r.finished}});
        }
        line["race"] = {{"kind", race.kind},
                        {"riders", riders},
                        {"winner", race.winner},
                        {"largest_correction", race.largestCorrection},
                        {"mean_correction", race.meanCorrection},
                        {"max_correction_step", race.largestCorrectionStep},
                        {"max_drawn_error", race.largestDrawnError},
                        {"syncs", race.syncs},
                        {"dropped_messages", race.dropped},
                        {"computer_falls", race.computerCrashes}};
    } else if (race.connectionLost) {
        line["race"] = {{"connection_lost", true},
                        {"max_correction_step", race.largestCorrectionStep},
                        {"max_drawn_error", race.largestDrawnError},
                        {"syncs", race.syncs}};
    }
    if (const LevelRunRecord& level = LevelRunRecord::last(); level.ridden) {
        line["level"] = {
            {"name", level.name}, {"spawned", level.spawned}, {"finished", level.finished}};
    }
    if (const CourseRecord& course = CourseRecord::last(); course.ridden) {
        line["course"] = {{"distance", course.distance},
                          {"coins", course.coins},
                          {"crashes", course.crashes},
                          {"continues", course.continues},
                          {"ended", course.ended}};
    }
    std::cout << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
}

int GameApp::run() {
    markStartUp("main");
    if (!openDataDir()) return refuseHeldFolder();
    logSeed();
    readConfig();
    startLevelServer();
    lookForDisplay();
    startFontBake();
    startClipSynthesis();
    chooseBackends();
    markStartUp("window");
    addSystems();
    markStartUp("systems");
    addBanner();
    startFirstScene();
    markStartUp("scene built");
    if (options_.raceTrace) raceTrace_ = std::make_unique<RaceTrace>(*options_.raceTrace);
    const int status = runFrames();
    if (options_.summary) printSummary();
    return status;
}

}  // namespace lr
