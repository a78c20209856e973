#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/content_registry.h"
#include "content/scenes/run_scene.h"
#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/image.h"
#include "platform/render/window.h"
#include "platform/store/key_value_store.h"
#include "platform/store/store_system.h"
#include "platform/ui/interface_system.h"
#include "runner/lettergenerator.h"
#include "runner/leveltarget.h"
#include "runner/missiontarget.h"
#include "runner/pickup_motion.h"
#include "runner/player.h"
#include "tests/platform/render/frame_grabber.h"

namespace lr {
namespace {

namespace fs = std::filesystem;

using Grabber = FrameGrabber;

struct Screen {
    int width, height;
};

/// The run scene drawn into a hidden window the size of a screen, with the autopilot riding.
/// The pictures go to $LR_SHOT_DIR when it is set, so people can look at them.
class RunDisplayDrawTest : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "drawing needs a display: run under xvfb-run";
        std::string pattern = (fs::temp_directory_path() / "lr-draw-XXXXXX").string();
        if (mkdtemp(pattern.data())) dataDir_ = pattern;
        const Screen s = GetParam();
        WindowDef def;
        def.width = s.width;
        def.height = s.height;
        def.hidden = true;
        def.vsync = false;
        window_ = Window::open(def, engine_->log());
        ASSERT_TRUE(window_);
        Input& input = engine_->addSystem(std::make_unique<Input>());
        input.setScreenSize({s.width, s.height});
        engine_->addSystem(std::make_unique<StoreSystem>(
            std::make_unique<KeyValueStore>(KeyValueStore::fileIn(dataDir_), engine_->log())));
        progressStore(*engine_).setText(SavedKeys::HelpShownKey, SavedKeys::kTrue);
        auto& renderer = engine_->addSystem(std::make_unique<GlRenderer>(*engine_, *window_));
        ASSERT_TRUE(renderer.ready());
        auto& ui = engine_->addSystem(std::make_unique<InterfaceSystem>(*engine_));
        ui.setScreenSize({s.width, s.height});
        ASSERT_TRUE(ui.attachWindow(*window_));
        grabber_ = &engine_->addSystem(std::make_unique<Grabber>(renderer));
        ContentConfig config;
        config.autoplay = true;
        registerContent(*engine_, config);
        engine_->loadScene(kRunSceneName);
        engine_->frame(Engine::kVirtualFrame);
    }
    void TearDown() override {
        engine_.reset();
        window_.reset();
        std::error_code ec;
        if (!dataDir_.empty()) fs::remove_all(dataDir_, ec);
    }

    void seconds(double s) { engine_->runFor(s); }
    const Image& shot(const char* name) {
        engine_->frame(Engine::kVirtualFrame);
        const Image& image = grabber_->image();
        if (const char* dir = std::getenv("LR_SHOT_DIR")) {
            const Screen s = GetParam();
            const std::string file = std::string(name) + "_" + std::to_string(s.width) + "x" +
                                     std::to_string(s.height) + ".png";
            image.writePng(fs::path(dir) / file, engine_->log());
        }
        return image;
    }
    /// The pixel at a point of the display's own layout: `x`, `y` in its units (720 on the
    /// screen's shorter side) from the top-left.
    Rgba8 at(const Image& image, float x, float y) const {
        const Screen s = GetParam();
        const float unit = static_cast<float>(std::min(s.width, s.height)) / 720.0f;
        return image.at(static_cast<int>(x * unit), static_cast<int>(y * unit));
    }
    Rgba8 centre(const Image& image) const {
        return image.at(image.width() / 2, image.height() / 2 + 5);
    }

    // The window outlives the engine, whose renderer holds GL objects of its context.
    std::unique_ptr<Window> window_;
    std::unique_ptr<Engine> engine_ = std::make_unique<Engine>(5);
    Grabber* grabber_ = nullptr;
    std::string dataDir_;
};

::testing::AssertionResult near(Rgba8 a, int r, int g, int b, int tolerance = 40) {
    if (std::abs(a.r - r) <= tolerance && std::abs(a.g - g) <= tolerance &&
        std::abs(a.b - b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << int(a.r) << ", " << int(a.g) << ", " << int(a.b) << ")";
}

TEST_P(RunDisplayDrawTest, PowerBarsTheSaveMeOfferAndTheResultPage) {
    seconds(12);
    Leveltarget& hud = *Leveltarget::Mee;
    hud.ShowPowerBar(hud.progressObj.get(), hud.Magneticon.get(), 10);
    seconds(2);
    hud.ShowPowerBar(hud.progressObj.get(), hud.Shieldicon.get(), 10);
    hud.showEffect(hud.Shieldeffect.get());
    seconds(0.3);
    const Image& bars = shot("hud_two_power_bars");
    ASSERT_FALSE(bars.empty());
    // The icons: the magnet's red one at the bottom, the shield's blue one 0.1 above it.
    EXPECT_TRUE(near(at(bars, 24, 254), 255, 89, 89)) << "magnet icon";
    EXPECT_TRUE(near(at(bars, 24, 254 - 48), 115, 191, 255)) << "shield icon";

    Player::Mee->Crash();
    seconds(1.0);
    const Image& offer = shot("save_me_offer");
    EXPECT_TRUE(near(centre(offer), 31, 41, 82, 30)) << "the offer's panel in the middle";

    hud.DeclineSaveMe();
    seconds(2.6);
    const Image& page = shot("result_page");
    EXPECT_TRUE(hud.resultsShown());
    EXPECT_TRUE(near(at(page, 20, 20), 0, 0, 0, 90)) << "the game dimmed behind the page";
    EXPECT_EQ(engine_->log().contractErrors(), 0);
}

// The run's mission panel, then letters taken fading into the word display one after another
// in their places in the word (the letters still to find stay dark), then the completion panel.
TEST_P(RunDisplayDrawTest, TheMissionPanelTheWordDisplayFillingUpAndTheCompletionPanel) {
    Missiontarget& missions = *Missiontarget::Mee;
    const auto slidIn = [](const Ref<GameObject>& panel) {
        return std::abs(panel->transform().localPosition().y) < 0.02f;
    };
    for (int i = 0; i < 300 && !slidIn(missions.Missiondetailssetup); ++i) seconds(0.1);
    ASSERT_TRUE(slidIn(missions.Missiondetailssetup));
    shot("mission_panel");
    // The panel slows the game while it shows.
    for (int i = 0; i < 40 && engine_->timeScale() < 1; ++i) seconds(0.25);
    Lettergenerator& letters = *Lettergenerator::Mee;
    GameObject& pickup = letters.gameObject();
    letters.SetWord("HELLO");
    for (int taken = 0; taken < 3; ++taken) {
        letters.Makevisible();
        const char letter = letters.shownLetter();
        // Held still as after its landing, and met where the rider is.
        holdStill(pickup);
        pickup.getComponent<Collider>()->setIsTrigger(true);
        const glm::vec3 away = pickup.transform().position();
        pickup.transform().setPosition(engine_->findWithTag("Player")->transform().position());
        seconds(0.1);
        pickup.transform().setPosition(away);
        ASSERT_FALSE(letters.pickupShown()) << "letter " << letter << " was not taken";
        seconds(Lettergenerator::kNextLetterSeconds + 0.1);
    }
    const Image& word = shot("word_display_filling");
    ASSERT_FALSE(word.empty());
    int shown = 0;
    float left = 1e9f, right = -1e9f;
    const Camera& camera = *engine_->findWithTag("MainCamera")->getComponent<Camera>();
    const glm::ivec2 screen{GetParam().width, GetParam().height};
    for (Transform* child : letters.Wordboard->transform().children()) {
        if (child->gameObject().name() == "Backplate") continue;
        const Drawable* d = child->gameObject().getComponent<Drawable>();
        if (d && d->alpha() > 0.9f) ++shown;
        const float x = camera.worldToScreenPoint(child->position(), screen).x;
        left = std::min(left, x);
        right = std::max(right, x);
    }
    EXPECT_EQ(shown, 3);
    // On a phone held upright too the word keeps to the middle, clear of the road's sides.
    EXPECT_LT(right - left, 0.5f * static_cast<float>(screen.x));
    EXPECT_EQ(letters.Remainingletters.size(), 2u);

    // The run's first missions are power-ups to pick, counted here as the rider would.
    for (int i = 0; i < 10 && !slidIn(missions.Missioncompletobj); ++i) {
        missions.Collected(missions.Showntype);
        for (int f = 0; f < 30 && !slidIn(missions.Missioncompletobj); ++f) seconds(0.1);
    }
    ASSERT_TRUE(slidIn(missions.Missioncompletobj)) << "mission type " << missions.Showntype;
    shot("mission_complete_panel");
    EXPECT_EQ(engine_->log().contractErrors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, RunDisplayDrawTest,
                         ::testing::Values(Screen{1280, 720}, Screen{720, 1280}, Screen{1024, 768},
                                           Screen{1600, 1200}),
                         [](const auto& screen) {
                             return std::to_string(screen.param.width) + "x" +
                                    std::to_string(screen.param.height);
                         });

}  // namespace
}  // namespace lr
