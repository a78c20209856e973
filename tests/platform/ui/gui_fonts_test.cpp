/*
 * Checks which font the interface ends up with: DejaVu where it is installed, and the built-in one
 * when the configured file is missing or is not a font. The fallback must also leave buttons
 * working, so each bad file gets its own engine and one click.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/ui/gui.h"
#include "platform/ui/interface_system.h"
#include "tests/platform/ui/gui_fixture.h"

namespace lr {
namespace {

TEST(InterfaceFonts, DejaVuIsBakedWhenInstalled) {
    Engine engine;
    EXPECT_TRUE(engine.addSystem(std::make_unique<InterfaceSystem>(engine)).usingDejaVu())
        << "fonts-dejavu-core is one of scripts/install-deps' packages";
}

TEST(InterfaceFonts, AFileThatIsNoFontFallsBackToTheBuiltInOneAndStillWorks) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "lr_ui_fonts";
    std::filesystem::create_directories(dir);
    const std::filesystem::path garbage = dir / "garbage.ttf";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before anything reads it.
    std::ofstream(garbage) << std::string(4096, 'x');

    for (const std::filesystem::path& file : {dir / "missing.ttf", garbage}) {
        SCOPED_TRACE(file.string());
        // A fresh engine for each file keeps the logs apart, so the message found below belongs to
        // this one.
        Engine engine;
        Input& input = engine.addSystem(std::make_unique<Input>());
        auto& ui = engine.addSystem(std::make_unique<InterfaceSystem>(
            engine, InterfaceConfig{.passesPerFrame = 2, .fontFile = file}));
        EXPECT_FALSE(ui.usingDejaVu());
        EXPECT_TRUE(engine.log().contains("Interface: cannot read the font"));
        int clicks = 0;
        auto& script = engine.createObject("Script").addComponent<GuiScript>();
        script.onGuiCall = [&] {
            if (Gui::button({0, 0, 100, 100}, "Play")) ++clicks;
        };
        // Input counts from the bottom, so on a screen 720 high this is 50 below the top, inside
        // the button. Press and release are both queued before the first frame and must still make
        // a click.
        input.injectPointerDown({50, 670});
        input.injectPointerUp({50, 670});
        engine.runFor(0.1);
        EXPECT_EQ(clicks, 1);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace lr
