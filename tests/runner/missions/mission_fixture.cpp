/*
 * Builds the scene the mission tests share and puts the mission state into a known condition. The
 * constructor resets the static mission data and fills the slots, addMissions() creates the
 * objects with their links, and startRun() then brings the rider to the point where a test can
 * begin. The objects belong to the engine; the fixture keeps plain pointers to them for the tests.
 */
#include "tests/runner/missions/mission_fixture.h"

#include "game/saved_keys.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture_builder.h"
#include "runner/hud_fade.h"
#include "runner/lettergenerator.h"
#include "runner/mission_record.h"
#include "runner/missionselection.h"
#include "runner/missiontarget.h"
#include "runner/player.h"

namespace lr::test {
namespace {

GameObject& child(Engine& engine, GameObject& parent, const std::string& name) {
    GameObject& o = engine.createObject(name);
    o.transform().setParent(&parent.transform(), false);
    return o;
}

GameObject& wordDisplay(Engine& engine, const std::string& word) {
    GameObject& board = engine.createObject("Wordbd" + word);
    // One child per letter in word order, so a child's index is the letter's position. HELLO gets
    // two children named "CharL", which only the index tells apart.
    for (char c : word)
        child(engine, board, std::string("Char") + c).addComponent<SpriteRenderer>();
    return board;
}

}  // namespace

MissionTest::MissionTest() {
    // The record and the selection are static, so without this reset one test would hand its
    // mission state to the next.
    MissionRecord::last() = MissionRecord{};
    Missionselection::Missionnumber = 11;
    Missionselection::Levelnumber = 0;
    Missionselection::clearTargets();
    // Every slot a coin mission of 500 unless a test says otherwise, so the slots a test
    // reaches are known.
    for (int n = 1; n <= Missionselection::kSlots; ++n) storeSlot(n, 2, "500");
    // Marks the slots as already created; otherwise the first start would draw new ones over those
    // stored above.
    store().setText(SavedKeys::MissionsCreatedKey, "true");
}

void MissionTest::storeSlot(int n, int type, std::string_view target) {
    store().setInt(SavedKeys::missionType(n), type);
    store().setText(SavedKeys::levelData(n), target);
}

void MissionTest::addMissions(bool withFlow) {
    // One scope spans both calls, so the components wake only after their panels, pictures and
    // word displays have been linked.
    Engine::BuildScope scope(engine);
    if (withFlow) addFlow();
    addLetters();
}

void MissionTest::addFlow() {
    GameObject& root = engine.createObject("Missions");
    slots = &root.addComponent<Missionselection>();
    missions = &root.addComponent<Missiontarget>();
    missions->Rewardbase = 100;
    missions->Rewardperslot = 10;
    missions->Missiondetailssetup = child(engine, root, "Missiondetailssetup");
    missions->Missioncompletobj = child(engine, root, "Missioncompletobj");
    for (GameObject* panel :
         {missions->Missiondetailssetup.get(), missions->Missioncompletobj.get()})
        panel->transform().setLocalPosition({0, 1, 0});
    missions->Background = child(engine, root, "Background");
    missions->Background->addComponent<HudFade>();
}

void MissionTest::addLetters() {
    letterPickup = &engine.createObject("Letter");
    // Parked to the side and behind the start, away from the rider's road, so the letter is
    // collected only when a test brings it over.
    letterPickup->transform().setPosition({20, 1, -50});
    auto& sprite = letterPickup->addComponent<SpriteRenderer>();
    letterPickup->addComponent<BoxCollider>().setIsTrigger(true);
    // Kinematic, so gravity leaves the pick-up where it is until a test drops it.
    letterPickup->addComponent<Rigidbody>().setIsKinematic(true);
    letters = &letterPickup->addComponent<Lettergenerator>();
    // Pictures are named "charA" to "charZ" with a small c, while the children of a word display
    // use "Char"; the two prefixes are not interchangeable.
    for (char c = 'A'; c <= 'Z'; ++c) {
        letters->Charactercollection.push_back(
            {std::string("char") + c,
             TextureBuilder::makeTexture(TextureBuilder::checker(4, 2, {}, {}))});
    }
    sprite.material().name = "charK";
    // Tests rely on this order: index 0 is KOVAL and index 1 is HELLO.
    letters->Targetobjects.emplace_back(wordDisplay(engine, "KOVAL"));
    letters->Targetobjects.emplace_back(wordDisplay(engine, "HELLO"));
}

void MissionTest::startRun() {
    rider = &spawnRider();
    skipIntro();
    frames(1);
    // The wait is in unscaled seconds because game time crawls while a panel is up; five seconds
    // of game time would take far longer.
    realSeconds(5);
}

int MissionTest::storedCoins() {
    return store().getInt(SavedKeys::CoinsKey, 0);
}

// Needs a spawned rider. The pick-up stays on it for two frames so that the contact is noticed,
// then spends two frames away so that the next call counts as a new touch.
void MissionTest::touchLetter() {
    const glm::vec3 away = letterPickup->transform().position();
    letterPickup->transform().setPosition(rider->transform().position());
    frames(2);
    letterPickup->transform().setPosition(away);
    frames(2);
}

}  // namespace lr::test
