#pragma once

#include <memory>

#include "app/game/game_options.h"
#include "platform/core/engine.h"

namespace lr {

/// The game program: builds the engine with the backends the options ask for, registers the
/// content, runs frames until the game ends or --seconds have passed, and prints the summary.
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
    void openDataDir();
    void addSystems();
    void startFirstScene();
    int runHeadless();
    void printSummary();

    GameOptions options_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace lr
