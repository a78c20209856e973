/*
 * Sets up the ride scene for tests and gives them short ways to act on it. The constructor makes a
 * temporary folder, builds the engine with its systems, registers the content and loads the scene.
 * After that the helpers place boxes, inject input and advance frames on the virtual clock. The
 * rider is looked up at each use, because loading again replaces the scene.
 */
#include "tests/editor/level_ride_fixture.h"

#include <cstdlib>

#include "content/content_registry.h"
#include "content/level/level_course.h"
#include "editor/plyer_m_stright.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/store/store_system.h"
#include "platform/ui/interface_system.h"

namespace lr::test {

namespace fs = std::filesystem;

LevelRideTest::LevelRideTest() {
    std::string pattern = (fs::temp_directory_path() / "lr-ride-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern names the new folder afterwards. The store
    // below keeps its file there, which gives each test its own saved values.
    if (mkdtemp(pattern.data())) dataDir_ = pattern;
    engine = std::make_unique<Engine>(7);
    engine->addSystem(std::make_unique<Input>());
    engine->addSystem(std::make_unique<StoreSystem>(
        std::make_unique<KeyValueStore>(KeyValueStore::fileIn(dataDir_), engine->log())));
    engine->addSystem(std::make_unique<AudioSystem>(*engine, AudioDevice::None));
    engine->addSystem(std::make_unique<InterfaceSystem>(*engine));
    registerContent(*engine, ContentConfig{});
    load();
}

LevelRideTest::~LevelRideTest() {
    // The engine goes first, so the store is closed before its folder is deleted. The error_code
    // overload keeps a failed removal from throwing out of the destructor.
    engine.reset();
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
}

// The engine and its store are kept, so saved keys and coins carry over into the new scene; tests
// that load repeatedly set those values again. A finish chosen earlier is put back to the last
// marker.
void LevelRideTest::load() {
    engine->loadScene("LevelPlay");
    engine->frame(Engine::kVirtualFrame);
    frames(1);
    finishAt(level_course::kEndpointCount - 1);
}

void LevelRideTest::finishAt(int endpoint) {
    if (GameObject* end = engine->find("LevelComplete_End"))
        end->transform().setPosition(level_course::endpoint(endpoint));
}

PlyerMStright& LevelRideTest::rider() {
    PlyerMStright* r = PlyerMStright::playerStraight;
    // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return void.
    EXPECT_NE(r, nullptr);
    return *r;
}

void LevelRideTest::go() {
    // Without this the waiting call would start the game a second time when the delay ran out.
    rider().cancelInvoke("startGame");
    rider().startGame();
}

void LevelRideTest::frames(int n) {
    for (int i = 0; i < n; ++i) engine->frame(Engine::kVirtualFrame);
}

// The limit counts virtual seconds, not real ones. The scene is checked before each frame, so one
// that already runs returns true without a frame.
bool LevelRideTest::waitForScene(const std::string& scene, double limit) {
    for (double t = 0; t < limit && engine->activeScene() != scene; t += Engine::kVirtualFrame)
        frames(1);
    return engine->activeScene() == scene;
}

GameObject& LevelRideTest::place(const std::string& name, const std::string& tag, float ahead,
                                 bool trigger, int layer, const glm::vec3& size) {
    GameObject& o = engine->createObject(name);
    o.setTag(tag);
    o.setLayer(layer);
    const glm::vec3 at = rider().bodyPosition();
    // The centre is raised by half the height, so the box stands on height 0: a height of 6 puts
    // it at 3. The distance ahead is also to the centre, so a box 4 deep placed 60 ahead begins 58
    // ahead.
    o.transform().setPosition({0, size.y / 2, at.z + ahead});
    auto& box = o.addComponent<BoxCollider>();
    box.setSize(size);
    box.setIsTrigger(trigger);
    return o;
}

bool LevelRideTest::pressButton(const std::string& caption) {
    const InterfaceSystem* ui = engine->system<InterfaceSystem>();
    const GuiItem* item = ui ? ui->findItem(caption) : nullptr;
    // Text that is drawn but is not a button counts as not found.
    if (!item || item->kind != GuiItemKind::Button) return false;
    const glm::vec2 at = ui->pointerPositionOf(*item);
    input().injectPointerDown(at);
    frames(1);
    input().injectPointerUp(at);
    frames(1);
    return true;
}

// The same finger number runs through the three phases, so they make one gesture. The whole
// distance is covered in the single Moved step.
void LevelRideTest::swipe(const glm::vec2& pixels) {
    const glm::vec2 start = glm::vec2(input().screenSize()) * 0.5f;
    input().injectTouch(3, TouchPhase::Began, start);
    frames(1);
    input().injectTouch(3, TouchPhase::Moved, start + pixels);
    frames(1);
    input().injectTouch(3, TouchPhase::Ended, start + pixels);
    frames(1);
}

KeyValueStore& LevelRideTest::store() {
    return progressStore(*engine);
}

Input& LevelRideTest::input() {
    return *engine->system<Input>();
}

}  // namespace lr::test
