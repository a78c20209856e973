#pragma once

#include "platform/core/engine_system.h"

namespace lr {

class Engine;
class Window;

/// Drives the Window from the engine's loop: polls its events at the start of each frame and
/// stops game time while the window has lost focus. The Window must outlive it.
class WindowSystem : public EngineSystem {
public:
    WindowSystem(Engine& engine, Window& window);
    ~WindowSystem() override;

    void beginFrame() override;
    Window& window() { return window_; }

private:
    Engine& engine_;
    Window& window_;
};

}  // namespace lr
