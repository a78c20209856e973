/*
 * Builds the small world the race tests run in. The constructor resets the process-wide match
 * values, adds the physics, tween and interface systems, registers empty scenes, and creates the
 * ground, the managers, the pop-ups and the podium points. Tests then add riders through
 * opponent(), which registers each with the match manager, move time on with frames() and search
 * the log with logged(). The match values are static and outlive a fixture, so the destructor
 * resets them again before the next test.
 */
#include "tests/race/race_fixture.h"

#include "game/match_state.h"
#include "game/run_choice.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/interface_system.h"
#include "race/aiplayer.h"
#include "race/multi_setup.h"
#include "race/popup_alpha.h"
#include "race/popup_manager.h"
#include "race/race_bridge.h"
#include "race/tarn_multi_manager.h"
#include "runner/loopingtrack.h"

namespace lr::test {

namespace {

void resetMatchValues() {
    RunChoice::Ismultiplayer = true;
    RunChoice::myIndex = 1;
    MatchState::MyGameState = GameState::SettingUp;
    MatchState::currentThemename = "1";
    MatchState::outgoingMessage.clear();
    MatchState::requiredPlayerstoStart = 4;
    MatchState::fromInvitation = false;
    RaceBridge::isAIActivated = false;
    MultiSetup::openAsLobby = false;
    TarnMultiManager::isInRankingPage = false;
}

}  // namespace

// physics is a reference and has to be bound here; that works because engine is declared before it
// in the class and already exists.
RaceTest::RaceTest() : physics(engine.addSystem(std::make_unique<PhysicsWorld>(engine))) {
    resetMatchValues();
    physics.setGravity({0, -100, 0});
    engine.addSystem(std::make_unique<TweenSystem>(engine));
    engine.addSystem(std::make_unique<InterfaceSystem>(engine));
    // The scenes the match manager moves between, empty: where it goes is what is tested.
    for (const char* name : {"selectYourGameMode", "Upgrade", "TGame", "Loading", "Menu"})
        engine.scenes().add({name, -1, [](Engine&) {}});
    Engine::BuildScope scope(engine);
    // Eight slabs of 261 units laid end to end: the first is centred at z = 30.5 and covers -100
    // to 161, the last ends at 1988. A centre at y = -1 with a height of 2 puts the top at 0.
    for (int i = 0; i < 8; ++i)
        solid("Ground", "Ground", {0, -1, 261.0f * (static_cast<float>(i) + 0.5f) - 100},
              {40, 2, 261});
    GameObject& managers = engine.createObject("TarnMultiManager");
    manager = &managers.addComponent<TarnMultiManager>();
    popups = &managers.addComponent<PopupManager>();
    // The first entry names std::pair because the list's element type is deduced from it; the
    // braced entries after it must convert to that same type.
    for (auto [slot, name] : {std::pair{&popups->joiningRoom, "joiningRoom"},
                              {&popups->blurBoard, "popupBlur"},
                              {&popups->timerPop, "timerPop"},
                              {&popups->synicingplayerPop, "synicingplayerPop"},
                              {&popups->connectionFailPop, "connectionFailPop"},
                              {&popups->loadingscreen, "loadingscreen"},
                              {&popups->waitingPop, "waitingPop"},
                              {&popups->waitingPopClose, "waitingPopClose"}}) {
        GameObject& pop = engine.createObject(name);
        pop.transform().setParent(&managers.transform(), false);
        // Pop-ups start hidden, so a test that finds one active knows it was opened during the
        // test.
        pop.setActive(false);
        pop.addComponent<PopupAlpha>();
        *slot = pop;
    }
    GameObject& trackObject = engine.createObject("Track");
    track = &trackObject.addComponent<Loopingtrack>();
    // Points stand at x = 0, 5, 10, 15 and 20. Names count from 1 and the list from 0, so
    // "Rankpos1" is rankspos[0].
    for (int i = 0; i < kPodiumPoints; ++i) {
        GameObject& p = engine.createObject("Rankpos" + std::to_string(i + 1));
        p.transform().setPosition({static_cast<float>(i) * 5.0f, 3.0f, 900.0f});
        track->rankspos.emplace_back(p);
    }
}

RaceTest::~RaceTest() {
    // A test whose own expectations hold still fails here if contract errors were logged. The
    // check is not fatal, so the resets below run either way.
    EXPECT_EQ(engine.log().contractErrors(), 0) << "the race's wiring named something missing";
    resetMatchValues();
    // Must follow the reset, which turns multiplayer on.
    RunChoice::Ismultiplayer = false;
}

GameObject& RaceTest::solid(const std::string& name, const std::string& tag, const glm::vec3& at,
                            const glm::vec3& size) {
    GameObject& o = engine.createObject(name);
    o.setTag(tag);
    o.transform().setPosition(at);
    o.addComponent<BoxCollider>().setSize(size);
    return o;
}

GameObject& RaceTest::trigger(const std::string& name, const std::string& tag, const glm::vec3& at,
                              const glm::vec3& size) {
    GameObject& o = solid(name, tag, at, size);
    o.getComponent<BoxCollider>()->setIsTrigger(true);
    return o;
}

// inRace holds only while the rider is built and registered. The flag ends as true whatever it was
// before, so a test that needs it false has to set it after its last call.
AIplayer& RaceTest::opponent(const std::string& id, const glm::vec3& at, bool inRace) {
    RunChoice::Ismultiplayer = inRace;
    GameObject& o = engine.createObject("AIplayer");
    // Each opponent takes the next layer from 16 up, so no two in one test share a layer.
    o.setLayer(nextLayer_++);
    o.transform().setPosition(at);
    auto& body = o.addComponent<Rigidbody>();
    body.setConstraints(kFreezeRotation);
    auto& capsule = o.addComponent<CapsuleCollider>();
    capsule.setRadius(1);
    capsule.setHeight(4.2f);
    capsule.setFriction(0);
    GameObject& model = engine.createObject("chara");
    model.transform().setParent(&o.transform(), false);
    auto& ai = o.addComponent<AIplayer>();
    ai.model = model;
    ai.participantId = id;
    manager->registerRider(id, ai);
    RunChoice::Ismultiplayer = true;
    return ai;
}

void RaceTest::frames(int count) {
    for (int i = 0; i < count; ++i) engine.frame(Engine::kVirtualFrame);
}

int RaceTest::logged(const std::string& text) {
    int n = 0;
    // Adds a bool, so a line counts once however often it holds the text; an empty text would
    // match every line.
    for (const std::string& line : engine.log().lines()) n += line.find(text) != std::string::npos;
    return n;
}

}  // namespace lr::test
