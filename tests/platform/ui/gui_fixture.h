#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/ui/interface_system.h"

namespace lr {

/// A component whose onGui() is whatever the test says.
class GuiScript : public Component {
public:
    std::function<void()> onGuiCall;
    std::function<void()> onUpdateCall;

    void onGui() override {
        if (onGuiCall) onGuiCall();
    }
    void update() override {
        if (onUpdateCall) onUpdateCall();
    }
};

/// A headless engine on the virtual clock with Input and the interface, on a 1280x720 screen,
/// and one scripted component.
struct GuiFixture : ::testing::Test {
    static constexpr glm::ivec2 kScreen{1280, 720};

    Engine engine;
    Input& input = engine.addSystem(std::make_unique<Input>());
    InterfaceSystem& ui = engine.addSystem(std::make_unique<InterfaceSystem>(engine));
    GuiScript& script = engine.createObject("Script").addComponent<GuiScript>();

    GuiFixture() { input.setScreenSize(kScreen); }

    void frame() { engine.frame(Engine::kVirtualFrame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    /// Input's pointer counts from the bottom-left; tests think in the interface's top-left.
    static glm::vec2 fromTopLeft(float x, float y) {
        return {x, static_cast<float>(kScreen.y) - y};
    }
    void pressAt(float x, float y) {
        input.injectPointerDown(fromTopLeft(x, y));
        frame();
    }
    void moveTo(float x, float y) {
        input.injectPointerMove(fromTopLeft(x, y));
        frame();
    }
    void releaseAt(float x, float y) {
        input.injectPointerUp(fromTopLeft(x, y));
        frame();
    }
    void tapAt(float x, float y) {
        pressAt(x, y);
        releaseAt(x, y);
    }
};

}  // namespace lr
