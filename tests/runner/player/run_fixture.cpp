/*
 * Sets up a small playable scene for each test and offers the helpers that drive it. The
 * constructor adds the main systems, clears the process-wide values, registers the rider prefab
 * and builds ground and display; no rider exists until one is created from the prefab. After that,
 * time passes only when a helper or the test runs the engine, so a test decides what happens
 * between two frames. The store lives in a temporary folder that goes away with the fixture.
 */
#include "tests/runner/player/run_fixture.h"

#include <stdlib.h>

#include <memory>

#include "game/match_state.h"
#include "game/run_choice.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/store/store_system.h"
#include "platform/tween/tween_system.h"
#include "runner/help_controller.h"
#include "runner/leveltarget.h"
#include "runner/player.h"
#include "runner/run_record.h"
#include "services/ad_mediation_manager.h"

namespace lr::test {
namespace {

namespace fs = std::filesystem;

GameObject& child(Engine& engine, GameObject& parent, const std::string& name) {
    GameObject& o = engine.createObject(name);
    o.transform().setParent(&parent.transform(), false);
    return o;
}

Animator& poseAnimator(GameObject& o) {
    Animator& a = o.addComponent<Animator>();
    a.addInteger("AnimCount", 0);
    return a;
}

// The process-wide values a run reads: every test starts from a fresh launch.
void resetProcessState() {
    // These are statics that outlive a test, so a race test would otherwise leave Ismultiplayer on
    // for the next one in the same process.
    RunChoice::Ismultiplayer = false;
    RunChoice::myIndex = 1;
    MatchState::MyGameState = GameState::SettingUp;
    MatchState::currentThemename = "1";
    MatchState::outgoingMessage.clear();
    HelpController::isHelpOn = false;
    HelpController::HelpIndex = 0;
    Player::Playervelocity = 0;
    RunRecord::last() = RunRecord{};
}

}  // namespace

RunTest::DataDir::DataDir() {
    // mkdtemp writes the unique name over the six X characters, so it needs a writable string. If
    // it fails, path stays empty.
    std::string pattern = (fs::temp_directory_path() / "lr-run-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
}

RunTest::DataDir::~DataDir() {
    // The error_code form of remove_all reports a failed removal instead of throwing, which
    // matters in a destructor; an empty path is skipped.
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
}

GameObject& buildRider(Engine& engine) {
    GameObject& root = engine.createObject("Player");
    root.setTag("Player");
    root.setLayer(Player::kRiderLayer);
    root.addComponent<BoxCollider>().setSize({1.0f, 2.0f, 1.0f});
    Rigidbody& body = root.addComponent<Rigidbody>();
    body.setConstraints(kFreezeRotation);

    GameObject& volume = child(engine, root, "Triggervolume");
    volume.setLayer(Player::kRiderLayer);
    BoxCollider& sensor = volume.addComponent<BoxCollider>();
    // The sensor stands out 0.1 past the solid box on each side, so it can meet an object the box
    // has not reached.
    sensor.setSize({1.2f, 2.2f, 1.2f});
    sensor.setIsTrigger(true);

    Player& p = root.addComponent<Player>();
    p.speed = RunTest::kFirstSpeed;
    // The lists grow together, so one index reaches a look with its rider animator, board and
    // shadow. Names count from 1 and indexes from 0: Look2 is looks[1].
    for (int i = 1; i <= RunTest::kLooks; ++i) {
        GameObject& look = child(engine, root, "Look" + std::to_string(i));
        p.looks.emplace_back(look);
        p.anim.emplace_back(poseAnimator(look));
        p.Boardanim.emplace_back(poseAnimator(child(engine, look, "Board")));
        p.Shadowobj.emplace_back(child(engine, root, "Shadow" + std::to_string(i)));
    }
    p.Magnetobj = child(engine, root, "Magnet");
    p.Boostereffect = child(engine, root, "Boostereffect");
    p.Shieldobj = child(engine, root, "Shieldbubble");
    return root;
}

RunTest::RunTest()
    : physics(engine.addSystem(std::make_unique<PhysicsWorld>(engine))),
      input(engine.addSystem(std::make_unique<Input>())),
      ads(engine.addSystem(std::make_unique<ScriptedAdNetwork>())) {
    resetProcessState();
    physics.setGravity(Player::kGravity);
    engine.addSystem(std::make_unique<TweenSystem>(engine));
    engine.addSystem(std::make_unique<AudioSystem>(engine));
    engine.addSystem(std::make_unique<StoreSystem>(
        std::make_unique<KeyValueStore>(KeyValueStore::fileIn(dataDir.path), engine.log())));
    engine.prefabs().add("Player1", buildRider);

    Engine::BuildScope scope(engine);
    engine.createObject("AdMediationManager").addComponent<AdMediationManager>();
    // Tiles one piece long, as the track lays them (a ray misses a box thousands of units
    // long far from its centre); their tops are at y = 0.
    for (int i = 0; i < kGroundTiles; ++i) {
        // Tile 0 has its centre at 261 * 0.5 - 100 = 30.5 and spans -100 to 161; the 24th ends at
        // 6164.
        const float z = kGroundTile * (static_cast<float>(i) + 0.5f) - 100.0f;
        solid("Ground", "Ground", {0, -1, z}, {40, 2, kGroundTile});
    }
    gameOver = &engine.createObject("GameOver");
    engine.createObject("Coineffect");
    engine.createObject("Boosterlines");
    coinText = &engine.createObject("TextCoinCount");
    coinText->addComponent<TextMesh>();
    hud = &engine.createObject("HUD").addComponent<Leveltarget>();
}

RunTest::~RunTest() {
    // The members are destroyed after this body, so the log can still be read. EXPECT is used
    // because ASSERT does not work in a destructor.
    EXPECT_EQ(engine.log().contractErrors(), 0) << "the run's wiring named something missing";
}

Player& RunTest::spawnRider(int riderNumber, const glm::vec3& at) {
    RunChoice::myIndex = riderNumber;
    GameObject* root = engine.instantiate("Player1", at);
    Player& p = *root->getComponent<Player>();
    // riderNumber counts from 1 to kLooks. It is set before the frame below, in which the rider
    // starts.
    p.Charindexvalue = riderNumber;
    frames(1);
    return p;
}

void RunTest::skipIntro() {
    // Stops at once without a rider, and at 20 seconds of game time at the latest.
    while (Player::Mee && Player::Mee->Isintro && engine.time().time < 20.0)
        engine.frame(Engine::kVirtualFrame);
}

void RunTest::frames(int count) {
    for (int i = 0; i < count; ++i) engine.frame(Engine::kVirtualFrame);
}

void RunTest::swipe(Key key) {
    input.injectKey(key, true);
    input.injectKey(key, false);
    // The key's swipe is a touch that begins, moves and lifts over three frames.
    frames(4);
}

GameObject& RunTest::trigger(const std::string& name, const std::string& tag, const glm::vec3& at,
                             const glm::vec3& size) {
    GameObject& o = engine.createObject(name);
    o.setTag(tag);
    o.transform().setPosition(at);
    BoxCollider& box = o.addComponent<BoxCollider>();
    box.setSize(size);
    box.setIsTrigger(true);
    o.addComponent<MeshRenderer>();
    return o;
}

GameObject& RunTest::solid(const std::string& name, const std::string& tag, const glm::vec3& at,
                           const glm::vec3& size, int layer) {
    GameObject& o = engine.createObject(name);
    o.setTag(tag);
    o.setLayer(layer);
    o.transform().setPosition(at);
    o.addComponent<BoxCollider>().setSize(size);
    return o;
}

KeyValueStore& RunTest::store() {
    return progressStore(engine);
}

// True when the rider's layer meets the given one; the physics world answers the opposite
// question, whether the pair of layers is ignored.
bool RunTest::collides(int layer) const {
    return !physics.getIgnoreLayerCollision(Player::kRiderLayer, layer);
}

}  // namespace lr::test
