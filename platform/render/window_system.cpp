/*
 * Pauses the engine while the window lacks focus and polls window events each frame; the
 * destructor clears the focus listener because it captures this.
 */
#include "platform/render/window_system.h"

#include "platform/core/engine.h"
#include "platform/render/window.h"

namespace lr {

WindowSystem::WindowSystem(Engine& engine, Window& window) : engine_(engine), window_(window) {
    window_.setFocusListener([this](bool focused) { engine_.setPaused(!focused); });
}

WindowSystem::~WindowSystem() {
    window_.setFocusListener(nullptr);
}

void WindowSystem::beginFrame() {
    window_.pollEvents();
}

}  // namespace lr
