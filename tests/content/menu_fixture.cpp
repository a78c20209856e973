/*
 * Runs the game's content on an engine whose store lives in a temporary folder, and advances it by
 * virtual frames. The constructor makes the folder and calls boot(); restart() calls boot() again
 * on the same folder, which is how saved values outlive an engine. tap() and pressButton() turn a
 * target into a screen point and inject a press and a release there, each followed by a frame.
 */
#include "tests/content/menu_fixture.h"

#include <cstdlib>

#include "content/content_registry.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/store/store_system.h"
#include "platform/ui/interface_system.h"
#include "presentation/camera_tap.h"

namespace lr {

namespace fs = std::filesystem;

MenuFixture::MenuFixture() {
    std::string pattern = (fs::temp_directory_path() / "lr-menus-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name only once the call
    // has succeeded.
    if (mkdtemp(pattern.data())) dataDir_ = pattern;
    boot(false);
}

MenuFixture::~MenuFixture() {
    // The engine goes first, so nothing it owns is still using the folder when that is removed.
    engine.reset();
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
}

void MenuFixture::boot(bool autoplay) {
    engine = std::make_unique<Engine>(7);
    engine->addSystem(std::make_unique<Input>());
    engine->addSystem(std::make_unique<StoreSystem>(
        std::make_unique<KeyValueStore>(KeyValueStore::fileIn(dataDir_), engine->log())));
    engine->addSystem(std::make_unique<AudioSystem>(*engine, AudioDevice::None));
    engine->addSystem(std::make_unique<InterfaceSystem>(*engine));
    ContentConfig config;
    config.moreGamesAddress = moreGamesAddress;
    config.storePageAddress = "https://example.org/lanerider";
    config.privacyAddress = "https://example.org/privacy";
    config.autoplay = autoplay;
    registerContent(*engine, config);
}

void MenuFixture::restart(bool autoplay) {
    // Without this reset, the assignment in boot() would construct the new Engine while the old
    // one was still alive.
    engine.reset();
    boot(autoplay);
}

void MenuFixture::load(const std::string& scene) {
    engine->loadScene(scene);
    engine->frame(Engine::kVirtualFrame);
}

void MenuFixture::seconds(double s) {
    engine->runFor(s, Engine::kVirtualFrame);
}

bool MenuFixture::waitForScene(const std::string& scene, double limit) {
    for (double t = 0; t < limit; t += Engine::kVirtualFrame) {
        if (engine->activeScene() == scene) return true;
        engine->frame(Engine::kVirtualFrame);
    }
    // The loop checks before it runs a frame, so a scene reached in the last frame is seen only
    // here.
    return engine->activeScene() == scene;
}

// A failed ASSERT returns from tap() alone; the calling test carries on.
void MenuFixture::tap(const std::string& name) {
    const GameObject* object = engine->find(name);
    const Camera* camera = CameraTap::mainCamera(*engine);
    ASSERT_NE(object, nullptr) << "no object \"" << name << "\" in " << engine->activeScene();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 p =
        camera->worldToScreenPoint(object->transform().position(), input().screenSize());
    ASSERT_GT(p.z, 0) << name << " is behind the camera";
    input().injectPointerDown({p.x, p.y});
    engine->frame(Engine::kVirtualFrame);
    input().injectPointerUp({p.x, p.y});
    engine->frame(Engine::kVirtualFrame);
}

bool MenuFixture::pressButton(const std::string& caption) {
    const InterfaceSystem* ui = engine->system<InterfaceSystem>();
    const GuiItem* item = ui ? ui->findItem(caption) : nullptr;
    if (!item || item->kind != GuiItemKind::Button) return false;
    // Copied out before any frame runs, so item is not used again afterwards.
    const glm::vec2 at = ui->pointerPositionOf(*item);
    input().injectPointerDown(at);
    engine->frame(Engine::kVirtualFrame);
    input().injectPointerUp(at);
    engine->frame(Engine::kVirtualFrame);
    return true;
}

KeyValueStore& MenuFixture::store() {
    return progressStore(*engine);
}

Input& MenuFixture::input() {
    return *engine->system<Input>();
}

}  // namespace lr
