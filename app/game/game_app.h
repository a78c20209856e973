#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <vector>

#include "app/game/config_file.h"
#include "app/game/game_options.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/ui/gui_fonts.h"
#include "race/race_bridge.h"

namespace lr {

class DataFolderLock;
class FramePacer;
class RaceTrace;
class ResolutionGovernor;
namespace raceserver {
class RaceHost;
}
namespace levelserver {
class EmbeddedLevelServer;
}
class RenderSystem;
class ScreenshotTaker;
class Window;
class WindowInput;

/// The game program: builds the engine with the backends the options ask for, registers the
/// content, runs frames until the game ends or --seconds have passed, and prints the summary.
///
/// Headless (asked for, or no display, or the window cannot open) it runs the null renderer
/// and the null sound backend on the virtual clock. With a window it draws through GL and
/// plays through SDL_mixer on the real clock; --screenshot and --bench-frames run the virtual
/// clock there too, so their pictures and figures replay.
class GameApp {
public:
    explicit GameApp(GameOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    /// Returns the process exit status.
    int run();

    Engine& engine() { return *engine_; }

private:
    /// Makes the data folder and takes its lock; false when another copy of the game holds it.
    bool openDataDir();
    int refuseHeldFolder();
    void logSeed();
    /// Reads the configuration file; flags given on the command line win over it.
    void readConfig();
    void addAnalytics();
    /// One frame, then the start-up figure once a frame has shown something.
    void stepFrame(double seconds);
    void noteFirstContent();
    /// Headless when there is no display to draw on.
    void lookForDisplay();
    /// Bakes the interface's fonts on a worker, for addDrawingSystems.
    void startFontBake();
    /// Synthesizes the game's clips on a worker.
    void startClipSynthesis();
    void chooseBackends();
    void addSystems();
    void addRaceBridge();
    /// Points the level pages at --level-server, or at a level server run inside the game
    /// with its database in the data folder.
    void connectLevelServer();
    /// Starts the game's own level server on a worker when no other is named.
    void startLevelServer();
    void addBanner();
    /// Starts the in-process race server and points `bridge` at it; false when it cannot.
    bool hostRace(RaceBridgeConfig& bridge);
    /// The renderer and the interface, then sound on the device `sound` brings.
    void addDrawingSystems(std::future<AudioOpening> sound);
    void startFirstScene();
    void openLevelFile();
    /// --race: computer riders at once, or a quick race from the lobby.
    void startRace();
    int runFrames();
    int runHeadless();
    int runWindowed();
    int runBench();
    int runScreenshot();
    void printSummary();

    /// Notes how long after the process's start `step` ended, for the start-up line.
    void markStartUp(const char* step);

    struct StartUpStep {
        const char* name;
        double ms;
    };
    std::vector<StartUpStep> startUpSteps_;
    bool firstContentLogged_ = false;
    GameOptions options_;
    ConfigFile config_;
    // Declared before the engine: the game's own bridge says goodbye to it before it closes.
    std::unique_ptr<raceserver::RaceHost> raceHost_;
    // The same for the level server: the engine's HTTP client ends its transfers first.
    std::unique_ptr<levelserver::EmbeddedLevelServer> levelServer_;
    std::future<std::unique_ptr<levelserver::EmbeddedLevelServer>> levelServerOpening_;
    bool seedFromClock_;
    std::uint64_t seed_;
    // Held for the whole run, so no second copy opens the same store.
    std::unique_ptr<DataFolderLock> folderLock_;
    // Declared before the engine: the GL renderer inside the engine must go first.
    std::unique_ptr<Window> window_;
    std::unique_ptr<Engine> engine_;
    // Declared after the engine: it feeds the engine's Input and leaves before it.
    std::unique_ptr<WindowInput> windowInput_;
    RenderSystem* renderer_ = nullptr;
    ScreenshotTaker* screenshot_ = nullptr;
    FramePacer* pacer_ = nullptr;
    ResolutionGovernor* governor_ = nullptr;
    std::unique_ptr<RaceTrace> raceTrace_;
    std::future<GuiFonts> fontsBaking_;
    std::future<void> clipsMaking_;
};

}  // namespace lr
