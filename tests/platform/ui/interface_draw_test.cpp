/*
 * Draws the interface into a hidden window and checks single pixels of the finished picture. SetUp
 * builds the window, then an engine with input, renderer, interface and a system that copies the
 * picture at the end of a frame. Each test gives the script something to draw, calls drawFrame()
 * once and samples points inside and just outside the expected shapes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/image.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"
#include "platform/ui/gui.h"
#include "platform/ui/interface_system.h"
#include "tests/platform/ui/gui_fixture.h"

namespace lr {
namespace {

constexpr glm::ivec2 kSurface{320, 200};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};

// Reads the finished picture back before it is shown, as screenshots do.
class FrameGrab : public EngineSystem {
public:
    explicit FrameGrab(RenderSystem& renderer) : renderer_(renderer) {}
    void endFrame() override { renderer_.readPixels(picture); }
    Image picture;

private:
    // Not owned; the engine holds both systems, and the renderer has to exist first.
    RenderSystem& renderer_;
};

// One colour throughout, so stretching it over a rectangle leaves every inner pixel exactly that
// colour. Callers keep the returned pointer in a local while frames are drawn, because they hand
// Gui only the raw address.
std::shared_ptr<const Texture> flat(Rgba8 colour) {
    return std::make_shared<const Texture>(Image(4, 4, colour), TextureFilter::Nearest);
}

// Members are declared in the order they must be made; the engine (and with it every GL
// object) goes before the window.
struct DrawnInterface : ::testing::Test {
    Log windowLog;
    std::unique_ptr<Window> window;
    std::unique_ptr<Engine> engine;
    // This and grab point at objects the engine owns, so they are valid only between SetUp() and
    // TearDown().
    GuiScript* script = nullptr;
    FrameGrab* grab = nullptr;

    void SetUp() override {
        // Skipping returns from SetUp() at once and the test body does not run, so nothing below
        // needs a display check of its own.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "draws into a window: run under xvfb-run -a";
        window = Window::open({.title = "ui test",
                               .width = kSurface.x,
                               .height = kSurface.y,
                               .vsync = false,
                               .hidden = true},
                              windowLog);
        ASSERT_NE(window, nullptr) << windowLog.lines().back();
        // The tests sample by interface coordinates, which works only if one unit is one pixel; a
        // display that scales windows would shift every point.
        ASSERT_EQ(window->drawableSize(), kSurface);
        engine = std::make_unique<Engine>();
        engine->addSystem(std::make_unique<Input>()).setScreenSize(kSurface);
        auto& renderer = engine->addSystem(std::make_unique<GlRenderer>(*engine, *window));
        ASSERT_TRUE(renderer.ready());
        auto& ui = engine->addSystem(std::make_unique<InterfaceSystem>(*engine));
        ASSERT_TRUE(ui.attachWindow(*window));
        grab = &engine->addSystem(std::make_unique<FrameGrab>(renderer));
        script = &engine->createObject("Script").addComponent<GuiScript>();
    }
    // Also called after a skipped SetUp(), when the engine is still null and the reset does
    // nothing.
    void TearDown() override { engine.reset(); }

    // The result refers to the grabber's own image, which the next frame overwrites; copy it to
    // compare two frames.
    const Image& drawFrame() {
        engine->frame(Engine::kVirtualFrame);
        return grab->picture;
    }
};

TEST_F(DrawnInterface, DrawsInPixelsFromTheTopLeft) {
    const auto red = flat(kRed);
    GuiStyle greenPanel = GuiStyle::button();
    greenPanel.setBackground(flat(kGreen));
    script->onGuiCall = [&] {
        Gui::drawTexture({10, 20, 60, 40}, red.get());
        Gui::button({200, 120, 80, 40}, "", greenPanel);
    };
    const Image& picture = drawFrame();
    ASSERT_EQ(picture.width(), kSurface.x);
    // The red rectangle covers x 10..70 and y 20..60. The four edge samples sit one pixel outside
    // it, and y 160 is where its middle would be if the picture were upside down, since it would
    // then cover 140..180.
    EXPECT_EQ(picture.at(40, 40), kRed);
    EXPECT_EQ(picture.at(9, 40), kBlack) << "left edge";
    EXPECT_EQ(picture.at(71, 40), kBlack) << "right edge";
    EXPECT_EQ(picture.at(40, 19), kBlack) << "top edge";
    EXPECT_EQ(picture.at(40, 61), kBlack) << "bottom edge";
    EXPECT_EQ(picture.at(40, kSurface.y - 40), kBlack) << "not flipped to the bottom";
    EXPECT_EQ(picture.at(240, 140), kGreen) << "a style's background texture";
}

TEST_F(DrawnInterface, TextAndRotationLandWhereTheyShould) {
    const auto red = flat(kRed);
    GuiStyle big = GuiStyle::label();
    big.fontSize = 40;
    script->onGuiCall = [&] {
        // Drawn before the rotation is set, so the label stays level.
        Gui::label({10, 120, 150, 60}, "WWW", big);
        // A bar 100 wide and 10 tall turned a quarter about its centre stands upright.
        Gui::rotateAroundPivot(90, 250, 60);
        Gui::drawTexture({200, 55, 100, 10}, red.get());
    };
    const Image& picture = drawFrame();
    int lit = 0;
    for (int y = 120; y < 180; ++y) {
        // Each pixel adds one when both red and green are bright, which white text passes and pure
        // red does not.
        for (int x = 10; x < 160; ++x) lit += picture.at(x, y).r > 200 && picture.at(x, y).g > 200;
    }
    EXPECT_GT(lit, 200) << "white glyph pixels inside the label";
    // Upright, the bar covers x 245..255 and y 10..110, so y 20 and y 100 are near its two ends.
    // The point (210, 60) lies only in the unturned bar.
    EXPECT_EQ(picture.at(250, 20), kRed);
    EXPECT_EQ(picture.at(250, 100), kRed);
    EXPECT_EQ(picture.at(210, 60), kBlack) << "the unturned bar's place is empty";
}

TEST_F(DrawnInterface, NothingIsDrawnOutsideThePass) {
    const auto red = flat(kRed);
    // The rectangle covers the whole surface, so a single sample in the middle would reveal
    // anything drawn.
    script->onUpdateCall = [&] { Gui::drawTexture({0, 0, 320, 200}, red.get()); };
    const Image& picture = drawFrame();
    EXPECT_EQ(picture.at(160, 100), kBlack);
    EXPECT_TRUE(engine->log().contains("Gui::drawTexture called outside onGui()"));
}

}  // namespace
}  // namespace lr
