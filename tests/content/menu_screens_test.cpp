/*
 * Runs the game's menu and store scenes in a hidden GL window, taps through them as a player would
 * and counts coloured pixels in the pictures. SetUp builds the engine's systems on a fresh store
 * folder, and a test that needs progress writes it there before it loads a scene. From then on a
 * test alternates tap, which finds an object by name and presses where the camera shows it,
 * seconds, which lets the screen settle, and shoot, which draws, saves and returns a picture for
 * pixelsLike.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "content/content_registry.h"
#include "game/saved_keys.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/image.h"
#include "platform/render/window.h"
#include "platform/store/store_system.h"
#include "platform/ui/interface_system.h"
#include "presentation/camera_tap.h"
#include "tests/platform/render/frame_grabber.h"

namespace lr {
namespace {

namespace fs = std::filesystem;

using Grabber = FrameGrabber;

/// The menu screens drawn through GL into a hidden window of a phone's two shapes. Each
/// screen is written as a PNG (into $LR_SCREENSHOT_DIR, or a folder in the temporary
/// directory) for people to look at, and checked for what a player must see on it.
class MenuScreensTest : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "drawing needs a display: run under xvfb-run -a";
        const char* dir = std::getenv("LR_SCREENSHOT_DIR");
        outDir_ = dir ? fs::path(dir) : fs::temp_directory_path() / "lr-menu-screens";
        fs::create_directories(outDir_);
        std::string pattern = (fs::temp_directory_path() / "lr-screens-XXXXXX").string();
        if (mkdtemp(pattern.data())) dataDir_ = pattern;
        WindowDef def;
        def.width = GetParam().x;
        def.height = GetParam().y;
        def.hidden = true;
        def.vsync = false;
        window_ = Window::open(def, engine_->log());
        ASSERT_TRUE(window_) << engine_->log().lines().back();
        input_ = &engine_->addSystem(std::make_unique<Input>());
        engine_->addSystem(std::make_unique<StoreSystem>(
            std::make_unique<KeyValueStore>(KeyValueStore::fileIn(dataDir_), engine_->log())));
        engine_->addSystem(std::make_unique<AudioSystem>(*engine_, AudioDevice::None));
        renderer_ = &engine_->addSystem(std::make_unique<GlRenderer>(*engine_, *window_));
        ASSERT_TRUE(renderer_->ready()) << engine_->log().lines().back();
        engine_->addSystem(std::make_unique<InterfaceSystem>(*engine_)).attachWindow(*window_);
        grabber_ = &engine_->addSystem(std::make_unique<Grabber>(*renderer_));
        // tap projects object positions with this size and injects the result as pointer pixels,
        // so it must match the surface being drawn.
        input_->setScreenSize(renderer_->surfacePixels());
        registerContent(*engine_, ContentConfig{});
    }
    void TearDown() override {
        // The renderer and the interface were given the window by reference, so the engine that
        // owns them goes first. The error code below keeps a failed delete from throwing.
        engine_.reset();
        window_.reset();
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }

    void seconds(double s) { engine_->runFor(s, Engine::kVirtualFrame); }
    void tap(const std::string& name) {
        // A missing object fails the test, but the assertion only leaves this helper; the test
        // body goes on to its next step.
        const GameObject* object = engine_->find(name);
        ASSERT_NE(object, nullptr) << name;
        const glm::vec3 p = CameraTap::mainCamera(*engine_)->worldToScreenPoint(
            object->transform().position(), input_->screenSize());
        // Press and release are a sixtieth of a second apart, so the game gets to run with the
        // pointer down before it comes up.
        input_->injectPointerDown({p.x, p.y});
        seconds(1.0 / 60);
        input_->injectPointerUp({p.x, p.y});
        seconds(1.0 / 60);
    }
    /// Draws a frame, writes it and returns it.
    const Image& shoot(const std::string& what) {
        // The picture belongs to the grabber and is handed on by reference, so the tests check it
        // before they draw again. The checks here do not stop the helper, so a frame with GL
        // errors is still written for people to see.
        engine_->frame(Engine::kVirtualFrame);
        EXPECT_EQ(renderer_->glErrors(), 0);
        const Image& image = grabber_->image();
        const fs::path file = outDir_ / (what + "-" + std::to_string(GetParam().x) + "x" +
                                         std::to_string(GetParam().y) + ".png");
        EXPECT_TRUE(image.writePng(file, engine_->log()));
        std::cout << "wrote " << file.string() << "\n";
        return image;
    }
    /// Pixels near `colour` in a band of the picture (fractions of its height, from the top).
    static int pixelsLike(const Image& image, Rgba8 colour, float top = 0, float bottom = 1) {
        int count = 0;
        // The end row is left out: 0.15 to 0.45 of a picture 720 high covers rows 108 to 323.
        const int y0 = static_cast<int>(top * static_cast<float>(image.height()));
        const int y1 = static_cast<int>(bottom * static_cast<float>(image.height()));
        for (int y = y0; y < y1; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const Rgba8 c = image.at(x, y);
                // Strictly under 40 on each colour channel: for kWarningRed that accepts red 178
                // to 255, green 0 to 77 and blue 12 to 90. Alpha is ignored.
                if (std::abs(c.r - colour.r) < 40 && std::abs(c.g - colour.g) < 40 &&
                    std::abs(c.b - colour.b) < 40)
                    ++count;
            }
        }
        return count;
    }
    KeyValueStore& store() { return progressStore(*engine_); }

    std::unique_ptr<Window> window_;
    std::unique_ptr<Engine> engine_ = std::make_unique<Engine>(7);
    Input* input_ = nullptr;
    GlRenderer* renderer_ = nullptr;
    Grabber* grabber_ = nullptr;
    fs::path outDir_;
    fs::path dataDir_;
};

// The title's neon cyan, the pop-ups' warning red.
constexpr Rgba8 kTitleCyan{38, 242, 255, 255};
constexpr Rgba8 kWarningRed{217, 38, 51, 255};

TEST_P(MenuScreensTest, MenuScreensShowTheTitleCarouselAndSettings) {
    // Written before the scene loads, so the menu starts with this balance. UpgradeBuy below has
    // to cost more than 1200 for the pop-up to appear.
    store().setInt(SavedKeys::CoinsKey, 1200);
    engine_->loadScene("Menu");
    seconds(2.5);
    const Image& title = shoot("title");
    EXPECT_GT(pixelsLike(title, kTitleCyan), 500) << "the title is not on screen";
    tap("Menuplay");
    seconds(2);
    tap("UpgradeNext");
    seconds(1.2);
    shoot("carousel");
    tap("UpgradeBuy");
    seconds(0.5);
    const Image& noCash = shoot("menu-no-cash");
    EXPECT_GT(pixelsLike(noCash, kWarningRed), 500) << "the \"No Cash\" pop-up is not on screen";
    seconds(1.5);
    tap("UpgradeSettings");
    seconds(1.2);
    shoot("settings");
}

// A player past the first runs opens the settings: the house interstitial for the rider they
// nearly afford covers the menu, its Close coming after 2 s.
TEST_P(MenuScreensTest, AHouseInterstitialCoversTheMenuWithItsCard) {
    store().setInt(SavedKeys::RunsEndedKey, 4);
    store().setInt(SavedKeys::CoinsKey, 4000);
    engine_->loadScene("Menu");
    seconds(2.5);
    tap("Menuplay");
    seconds(2);
    tap("UpgradeSettings");
    seconds(0.5);
    const Image& ad = shoot("house-interstitial");
    constexpr Rgba8 kAdPink{255, 64, 153, 255};
    EXPECT_GT(pixelsLike(ad, kAdPink, 0.15f, 0.45f), 2000) << "the card's band is not on screen";
    // With the half second already spent, this brings the next picture to about 2.5 s after the
    // tap, past the 2 s that Close takes.
    seconds(2);
    shoot("house-interstitial-closable");
}

TEST_P(MenuScreensTest, StoreShowsTheRowTheStallAndTheNoCashPopUp) {
    engine_->loadScene("Upgrade");
    seconds(2);
    tap("Next");
    seconds(1);
    shoot("store");
    tap("Stall");
    seconds(1.2);
    tap("Rocketbuy");
    seconds(0.5);
    const Image& stall = shoot("store-stall-no-cash");
    // Only the upper half counts, rows 0 to 359 in landscape and 0 to 639 in portrait, so red
    // lower down cannot pass for the pop-up.
    EXPECT_GT(pixelsLike(stall, kWarningRed, 0, 0.5f), 500)
        << "the \"No Cash\" pop-up is not on screen";
}

INSTANTIATE_TEST_SUITE_P(LandscapeAndPortrait, MenuScreensTest,
                         ::testing::Values(glm::ivec2(1280, 720), glm::ivec2(720, 1280)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& shape) {
                             // Gives names such as 1280x720; gtest accepts only letters, digits
                             // and underscores in them.
                             return std::to_string(shape.param.x) + "x" +
                                    std::to_string(shape.param.y);
                         });

}  // namespace
}  // namespace lr
