/*
 * Builds the small world the pick-up tests run in and moves it along. The constructor adds the
 * physics world, the store, the services and the scene objects in member order, then the other
 * systems, and ends with one frame so that the components have started before a test body runs.
 * Tests then place boxes, give them bodies and advance by physics steps or to a game time. The
 * destructor turns a logged wiring fault into a test failure.
 */
#include "tests/runner/pickups/pickups_fixture.h"

#include <stdlib.h>

#include <memory>

#include "game/match_state.h"
#include "platform/audio/audio_system.h"
#include "platform/physics/box_collider.h"
#include "platform/store/store_system.h"
#include "platform/tween/tween_system.h"
#include "runner/leveltarget.h"
#include "runner/player.h"
#include "services/stored_game_services.h"

namespace lr::test {
namespace {

namespace fs = std::filesystem;

GameObject& makeRider(Engine& engine) {
    GameObject& o = engine.createObject("Rider");
    o.setTag("Player");
    o.setLayer(Player::kRiderLayer);
    o.transform().setPosition(PickupsTest::kRiderStart);
    o.addComponent<BoxCollider>().setSize({1.0f, 2.0f, 1.0f});
    o.addComponent<Rigidbody>().setIsKinematic(true);
    return o;
}

// The store system goes in first, because the services added after it keep their unlocks in that
// store.
StoredGameServices& addServices(Engine& engine, const fs::path& dataDir) {
    engine.addSystem(std::make_unique<StoreSystem>(
        std::make_unique<KeyValueStore>(KeyValueStore::fileIn(dataDir), engine.log())));
    return engine.addSystem(std::make_unique<StoredGameServices>(engine));
}

Player& makePlayer(Engine& engine) {
    GameObject& o = engine.createObject("PlayerState");
    o.transform().setPosition({0, -500, 0});  // far from everything the tests build
    return o.addComponent<Player>();
}

}  // namespace

PickupsTest::DataDir::DataDir() {
    // mkdtemp overwrites the six X's in place, so it needs this writable copy. If it fails, path
    // stays empty and the destructor has nothing to remove.
    std::string pattern = (fs::temp_directory_path() / "lr-pickups-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
}

PickupsTest::DataDir::~DataDir() {
    // With an error code passed in, remove_all reports a failure there and does not throw out of a
    // destructor.
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
}

PickupsTest::PickupsTest()
    : physics(engine.addSystem(std::make_unique<PhysicsWorld>(engine))),
      services(addServices(engine, dataDir.path)),
      rider(makeRider(engine)),
      player(makePlayer(engine)),
      hud(engine.createObject("HUD").addComponent<Leveltarget>()) {
    engine.addSystem(std::make_unique<TweenSystem>(engine));
    engine.addSystem(std::make_unique<AudioSystem>(engine));
    // The state is static and outlives each test, so it is set afresh here.
    MatchState::MyGameState = GameState::SettingUp;
    physics.setGravity(Player::kGravity);
    engine.frame(Engine::kVirtualFrame);  // everyone starts
}

PickupsTest::~PickupsTest() {
    EXPECT_EQ(engine.log().contractErrors(), 0) << "a wiring fault was logged";
}

GameObject& PickupsTest::box(const std::string& name, const std::string& tag, const glm::vec3& at,
                             const glm::vec3& size, bool trigger, int layer) {
    GameObject& o = engine.createObject(name);
    o.setTag(tag);
    o.setLayer(layer);
    o.transform().setPosition(at);
    auto& collider = o.addComponent<BoxCollider>();
    collider.setSize(size);
    collider.setIsTrigger(trigger);
    return o;
}

Rigidbody& PickupsTest::body(GameObject& object, bool kinematic) {
    Rigidbody& b = object.addComponent<Rigidbody>();
    b.setIsKinematic(kinematic);
    return b;
}

void PickupsTest::moveRider(const glm::vec3& to) {
    rider.transform().setPosition(to);
}

void PickupsTest::steps(int count) {
    // The target is an absolute step count, so frames that hold no step are simply run past. Two
    // steps are 0.04 s, which takes two or three frames depending on the time already carried
    // over.
    const std::uint64_t target = physics.stepCount() + static_cast<std::uint64_t>(count);
    // A 1/60 s frame holds at most one 0.02 s step, so this never overshoots.
    while (physics.stepCount() < target) engine.frame(Engine::kVirtualFrame);
}

void PickupsTest::runUntil(double seconds) {
    while (engine.time().time < seconds) engine.frame(Engine::kVirtualFrame);
}

KeyValueStore& PickupsTest::store() {
    return progressStore(engine);
}

}  // namespace lr::test
