/*
 * Assembles the game engine around a hidden window, then drives it with injected input and fixed
 * virtual frames so tests can check what was drawn. The data folder has to exist before boot opens
 * the store in it, and the helpers that draw, tap or project rely on boot having run. Injected
 * input takes effect through the frames stepped after it, so the helpers pair the two.
 */
#include "tests/content/drawn_game.h"

#include <stdlib.h>

#include <cstdlib>
#include <glm/glm.hpp>

#include "content/content_registry.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/window.h"
#include "platform/store/key_value_store.h"
#include "platform/store/store_system.h"
#include "platform/ui/interface_system.h"
#include "presentation/camera_tap.h"

namespace lr {

namespace fs = std::filesystem;

void DrawnGame::SetUp() {
    // The skip returns from this method only; a derived SetUp must check IsSkipped() before going
    // on.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "drawing needs a display: run under xvfb-run";
    std::string pattern = (fs::temp_directory_path() / "lr-drawn-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern then holds the real path. On failure dataDir_
    // stays empty.
    if (mkdtemp(pattern.data())) dataDir_ = pattern;
}

void DrawnGame::TearDown() {
    engine_.reset();
    window_.reset();
    std::error_code ec;
    // An empty path means no folder was made. The error code keeps a failed removal from throwing.
    if (!dataDir_.empty()) fs::remove_all(dataDir_, ec);
}

void DrawnGame::boot(const std::string& scene, bool autoplay) {
    const Screen s = GetParam();
    WindowDef def;
    def.width = s.width;
    def.height = s.height;
    def.hidden = true;
    def.vsync = false;
    window_ = Window::open(def, engine_->log());
    // A failed ASSERT leaves boot, not the calling test, so callers that go on must check
    // HasFatalFailure().
    ASSERT_TRUE(window_);
    Input& in = engine_->addSystem(std::make_unique<Input>());
    in.setScreenSize({s.width, s.height});
    engine_->addSystem(std::make_unique<StoreSystem>(
        std::make_unique<KeyValueStore>(KeyValueStore::fileIn(dataDir_), engine_->log())));
    engine_->addSystem(std::make_unique<AudioSystem>(*engine_, AudioDevice::None));
    auto& renderer = engine_->addSystem(std::make_unique<GlRenderer>(*engine_, *window_));
    ASSERT_TRUE(renderer.ready());
    auto& ui = engine_->addSystem(std::make_unique<InterfaceSystem>(*engine_));
    ui.setScreenSize({s.width, s.height});
    ASSERT_TRUE(ui.attachWindow(*window_));
    // The engine owns the grabber; this pointer is good only until engine_ is reset.
    grabber_ = &engine_->addSystem(std::make_unique<FrameGrabber>(renderer));
    ContentConfig config;
    config.autoplay = autoplay;
    registerContent(*engine_, config);
    engine_->loadScene(scene);
    engine_->frame(Engine::kVirtualFrame);
}

// The reference is to the grabber's one image, which the next frame overwrites: copy it to compare
// two pictures.
const Image& DrawnGame::shot(const std::string& name) {
    engine_->frame(Engine::kVirtualFrame);
    const Image& image = grabber_->image();
    if (const char* dir = std::getenv("LR_SHOT_DIR")) {
        const Screen s = GetParam();
        // The size in the name keeps the shapes apart, as in levels_my_1280x720.png.
        image.writePng(fs::path(dir) / (name + "_" + std::to_string(s.width) + "x" +
                                        std::to_string(s.height) + ".png"),
                       engine_->log());
    }
    return image;
}

Input& DrawnGame::input() {
    return *engine_->system<Input>();
}

void DrawnGame::pressKey(Key key) {
    // Press and release each get a frame; without the one between, the key would be down and up
    // within a single step.
    input().injectKey(key, true);
    engine_->frame(Engine::kVirtualFrame);
    input().injectKey(key, false);
    engine_->frame(Engine::kVirtualFrame);
}

void DrawnGame::tap(const std::string& name) {
    const GameObject* object = engine_->find(name);
    const Camera* camera = CameraTap::mainCamera(*engine_);
    ASSERT_TRUE(object && camera) << name;
    // Worked out once, so the lift lands where the press did even if the object moves in between.
    const glm::vec3 p =
        camera->worldToScreenPoint(object->transform().position(), input().screenSize());
    input().injectPointerDown({p.x, p.y});
    engine_->frame(Engine::kVirtualFrame);
    input().injectPointerUp({p.x, p.y});
    engine_->frame(Engine::kVirtualFrame);
}

std::optional<GuiRect> DrawnGame::screenBox(const glm::vec3& centre, const glm::vec3& half) {
    const Camera* camera = CameraTap::mainCamera(*engine_);
    if (!camera) return std::nullopt;
    const glm::ivec2 screen = input().screenSize();
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of corner pick the signs: 5 is binary 101, giving (1, -1, 1).
        const glm::vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        const glm::vec3 p = camera->worldToScreenPoint(centre + sign * half, screen);
        if (p.z <= 0) return std::nullopt;
        // Screen points count y from the bottom: on a 720-high screen, 700 becomes 20.
        const glm::vec2 topLeft{p.x, static_cast<float>(screen.y) - p.y};
        lo = glm::min(lo, topLeft);
        hi = glm::max(hi, topLeft);
    }
    return GuiRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// gtest wants unique names of letters, digits and underscores, hence 1280x720.
std::string DrawnGame::screenName(const ::testing::TestParamInfo<Screen>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

::testing::AssertionResult near(Rgba8 a, int r, int g, int b, int tolerance) {
    // Channels are compared one by one, limits included and alpha ignored: with tolerance 40, 215
    // passes for 255 and 214 does not.
    if (std::abs(a.r - r) <= tolerance && std::abs(a.g - g) <= tolerance &&
        std::abs(a.b - b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << int(a.r) << ", " << int(a.g) << ", " << int(a.b) << ")";
}

}  // namespace lr
