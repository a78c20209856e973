/*
 * Builds the race scene on top of the street that buildRunStreet lays, adding the finish line, the
 * podium, the riders, the minimap and the results page. buildRace sets the order: the match
 * manager's tables are filled first, then the street is built, and the riders come after it
 * because their places and look numbers are read from those tables. The finish and the podium both
 * take their z from finishZ, so they move together when the course length changes. Each rider is
 * registered with the manager under its participant id, and the minimap layer ties the riders'
 * markers to the overhead camera.
 */
#include "content/scenes/race_scene.h"

#include <string>

#include "content/menu/menu_services.h"
#include "content/prefabs/player_prefab.h"
#include "content/prefabs/rider_looks.h"
#include "content/race/race_tuning.h"
#include "content/run/run_tuning.h"
#include "content/scenes/run_scene.h"
#include "content/track/run_art.h"
#include "game/match_state.h"
#include "game/run_choice.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "presentation/camcontrol.h"
#include "race/aiplayer.h"
#include "race/computer_rider.h"
#include "race/minimap_follow.h"
#include "race/race_results.h"
#include "race/race_room_flow.h"
#include "race/tarn_multi_manager.h"
#include "runner/autopilot.h"
#include "runner/leveltarget.h"
#include "runner/loopingtrack.h"
#include "runner/player.h"
#include "runner/run_layers.h"

namespace lr {

namespace {

namespace tuning = race_tuning;
namespace layers = run_layers;

// Measured from z = 0, where the first piece begins. It reads track.Piecelength, so it is
// meaningful only after buildRunStreet has set that field.
float finishZ(const Loopingtrack& track) {
    return track.Piecelength * Loopingtrack::kRaceCourseLength - tuning::kFinishBeforeEnd;
}

// Switches off only the listed pairs, so opponents still collide with whatever lies on other
// layers. It runs after buildRunStreet has set up the ordinary layer rules and adds to them.
void setUpOpponentLayers(Engine& engine) {
    PhysicsWorld& physics = *engine.system<PhysicsWorld>();
    // Riders ride through each other; props and the player's own catches are not for them.
    for (int a : tuning::kOpponentLayers) {
        for (int other : {layers::kRider, layers::kProps, layers::kRiderOnly, layers::kRiderSensors,
                          tuning::kMinimapLayer})
            physics.ignoreLayerCollision(a, other, true);
        // The inner loop also reaches b == a, so two riders sharing a layer would pass through
        // each other too.
        for (int b : tuning::kOpponentLayers) physics.ignoreLayerCollision(a, b, true);
    }
    for (int layer = 0; layer < 32; ++layer)
        physics.ignoreLayerCollision(tuning::kMinimapLayer, layer, true);
}

// The trigger is 12 high and centred at y = 4, so it spans y from -2 to 10 and catches a rider who
// crosses in mid-jump. Being a trigger, it does not stop anyone.
void buildFinish(Engine& engine, Loopingtrack& track) {
    const float z = finishZ(track);
    GameObject& end = engine.createObject("TheEnd");
    end.transform().setPosition({0, 4, z});
    auto& box = end.addComponent<BoxCollider>();
    box.setSize({30, 12, 2});
    box.setIsTrigger(true);
    // A chequered banner over the road, where the line is.
    const RunArt& art = RunArt::get();
    auto white = RunArt::flat({0.95f, 0.95f, 0.95f, 1}, "finishWhite");
    auto black = RunArt::flat({0.08f, 0.08f, 0.08f, 1}, "finishBlack");
    // Twelve tiles of width 2 with centres from -11 to 11 cover x from -12 to 12 without gaps. The
    // road tiles sit slightly above the surface at y = 0, so the two do not flicker against each
    // other, and the banner swaps the colours to oppose the tiles below.
    for (int i = 0; i < 12; ++i) {
        GameObject& tile = engine.createObject("FinishTile");
        tile.transform().setPosition({-11.0f + 2.0f * static_cast<float>(i), 0.02f, z});
        tile.transform().setLocalScale({2, 0.05f, 2});
        tile.addComponent<MeshRenderer>(art.box, i % 2 ? white : black);
        GameObject& flag = engine.createObject("FinishBanner");
        flag.transform().setPosition({-11.0f + 2.0f * static_cast<float>(i), 11, z});
        flag.transform().setLocalScale({2, 1.5f, 0.3f});
        flag.addComponent<MeshRenderer>(art.box, i % 2 ? black : white);
    }
    // The poles stand just outside the banner's ends at x = -12 and 12, and rise from the road to
    // y = 11, the banner's middle.
    for (float x : {-12.5f, 12.5f}) {
        GameObject& pole = engine.createObject("FinishPole");
        pole.transform().setPosition({x, 5.5f, z});
        pole.transform().setLocalScale({0.5f, 11, 0.5f});
        pole.addComponent<MeshRenderer>(art.box, white);
    }
}

void buildPodium(Engine& engine, Loopingtrack& track, Camcontrol& camera) {
    const glm::vec3 at{0, 0, finishZ(track) + tuning::kPodiumPastFinish};
    const RunArt& art = RunArt::get();
    auto gold = RunArt::flat({0.95f, 0.75f, 0.2f, 1}, "podium");
    // The ground past the course's end, under the podium.
    GameObject& floor = engine.createObject("Ground");
    floor.setTag("Ground");
    // Half a unit down with a height of 1 puts the top at y = 0, level with the road.
    floor.transform().setPosition(at + glm::vec3(0, -0.5f, 0));
    floor.transform().setLocalScale({40, 1, 80});
    floor.addComponent<MeshRenderer>(art.box, art.asphalt);
    floor.addComponent<BoxCollider>();
    // The order of kPodium is the finishing order: entry 0 becomes Rankpos1 and the first element
    // of rankspos. The list is appended to, so this must run once for a track.
    for (std::size_t i = 0; i < tuning::kPodium.size(); ++i) {
        const glm::vec3 p = at + tuning::kPodium[i];
        GameObject& point = engine.createObject("Rankpos" + std::to_string(i + 1));
        point.transform().setPosition(p + glm::vec3(0, 2.1f, 0));
        track.rankspos.emplace_back(point);
        GameObject& step = engine.createObject("PodiumStep");
        // A step is centred at half its height so that it stands on the ground: with p.y = 3 it
        // spans 0 to 3. The minimum of 0.2 keeps a place at ground level visible. Steps have a
        // renderer but no collider.
        step.transform().setPosition({p.x, p.y / 2, p.z});
        step.transform().setLocalScale({5, std::max(p.y, 0.2f), 5});
        step.addComponent<MeshRenderer>(art.box, gold);
    }
    GameObject& endCam = engine.createObject("EndCamPos");
    endCam.transform().setPosition(at + tuning::kFinishCamera);
    // Aimed after it is placed, since the direction depends on where the object stands.
    endCam.transform().lookAt(at + glm::vec3(0, 2, 0));
    camera.EndCamPos = endCam;
}

// The arrow is a child of the rider, so it travels along without any code of its own. Its layer is
// masked out of the main camera in buildRace, which keeps it off the normal view; unlit material
// keeps its colour the same under any light.
GameObject& marker(Engine& engine, GameObject& rider, const glm::vec4& colour, const char* name) {
    GameObject& arrow = engine.createObject(name);
    arrow.setLayer(tuning::kMinimapLayer);
    arrow.transform().setParent(&rider.transform(), false);
    arrow.transform().setLocalPosition({0, 12, 0});
    arrow.transform().setLocalScale({6, 1, 6});
    auto material = RunArt::flat(colour, name);
    material->lit = false;
    arrow.addComponent<MeshRenderer>(MeshBuilder::sharedCylinder(), material);
    return arrow;
}

/// A remote player's or a computer rider's rider: the body as the player's, the one look it
/// shows, its markers, on a physics layer of its own.
AIplayer& buildOpponent(Engine& engine, const glm::vec3& at, int look, int layer) {
    GameObject& rider = engine.createObject("AIplayer");
    rider.setTag("AIPlayer");
    rider.setLayer(layer);
    rider.transform().setPosition(at);
    auto& body = rider.addComponent<Rigidbody>();
    body.setMass(run_tuning::kRiderMass);
    // Without this the capsule could tip over when it touches something.
    body.setConstraints(kFreezeRotation);
    auto& capsule = rider.addComponent<CapsuleCollider>();
    capsule.setRadius(run_tuning::kRiderRadius);
    capsule.setHeight(run_tuning::kRiderHeight);
    capsule.setFriction(0);
    GameObject& chara = engine.createObject("chara");
    chara.setLayer(layer);
    chara.transform().setParent(&rider.transform(), false);
    // The capsule is centred on the rider object, so the model goes down by half its height to put
    // its feet at the capsule's bottom.
    chara.transform().setLocalPosition({0, -run_tuning::kRiderHeight / 2, 0});
    auto& ai = rider.addComponent<AIplayer>();
    ai.model = chara;
    // Only the look it shows is built: an opponent never changes look in a race.
    ai.looks.resize(10);
    // Look numbers start at 1 while the builder and the looks list start at 0: look 3 builds index
    // 2 and fills looks[2], leaving the other nine empty. The look must lie in 1 to 10, which
    // lookNumber guarantees.
    const RiderLook built = buildRiderLook(engine, chara, look - 1);
    ai.looks[static_cast<std::size_t>(look - 1)] = built.root;
    ai.anim.push_back(built.rider);
    ai.Boardanim.push_back(built.board);
    ai.AIcharacterindex = look;
    ai.Aiplayerarrow = marker(engine, rider, {0.95f, 0.25f, 0.2f, 1}, "Aiplayerarrow");
    ai.speed = run_tuning::kFirstSpeed;
    return ai;
}

int lookNumber(const std::string& name) {
    // "Player3" is look 3; anything else shows the first look.
    if (name.rfind("Player", 0) != 0) return 1;
    // Skips the six letters of "Player". With no digits after them atoi gives 0, so "Player" shows
    // look 1, as does "Player12", which is past the last look.
    const int n = std::atoi(name.c_str() + 6);
    return n >= 1 && n <= 10 ? n : 1;
}

// Leaves without registering anyone if the prefab yields no object or the object has no Player.
// The prefab itself is registered by registerRunScene.
void buildLocalRider(Engine& engine, TarnMultiManager& manager) {
    GameObject* riderObject = engine.instantiate(kPlayerPrefab, run_tuning::kRiderStart);
    if (!riderObject) return;
    Player* player = riderObject->getComponent<Player>();
    if (!player) return;
    player->Charindexvalue = RunChoice::myIndex;
    player->syncSeconds = tuning::kSyncSeconds;
    player->Playerarrow = marker(engine, *riderObject, {0.2f, 0.95f, 0.3f, 1}, "Playerarrow");
    manager.registerRider(manager.ownId(), *player);
}

void buildOpponents(Engine& engine, TarnMultiManager& manager) {
    const std::string me = manager.ownId();
    std::size_t slot = 0;
    for (const auto& [id, look] : manager.allPlayersCharNamesDict) {
        // The slot advances only when a rider is placed, so skipping the local player leaves no
        // gap in the starting grid. Entries beyond the number of opponent layers get no rider.
        if (id == me || slot >= tuning::kOpponentLayers.size()) continue;
        const bool computer = RaceRoomFlow::isComputerId(id);
        const RiderSkill skill = tuning::skillFor(RaceRoomFlow::difficulty);
        // Only computer riders get a head start by skill. With startAhead 4 in a slot set back 6,
        // one starts 2 behind the local rider; a remote player in that slot starts the full 6
        // behind.
        const float ahead = computer ? skill.startAhead : 0.0f;
        const glm::vec3 at =
            run_tuning::kRiderStart +
            glm::vec3(tuning::kOpponentStartX[slot], 0, ahead - tuning::kOpponentStartBack[slot]);
        AIplayer& ai = buildOpponent(engine, at, lookNumber(look), tuning::kOpponentLayers[slot]);
        ai.participantId = id;
        manager.registerRider(id, ai);
        // The AIplayer and its driver must carry the same id.
        if (computer) {
            ai.finishesHere = true;
            auto& driver = ai.gameObject().addComponent<ComputerRider>();
            driver.participantId = id;
            driver.skill = skill;
            driver.homeLane = tuning::kComputerHomeLanes[slot];
        }
        ++slot;
    }
}

void buildMinimap(Engine& engine, Leveltarget& hud) {
    GameObject& cam = engine.createObject("Minmapcamera");
    // Pitched 90 degrees to look straight down on the road.
    cam.transform().setEulerAngles({90, 0, 0});
    Camera& camera = cam.addComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = tuning::kMinimapSize;
    // Fractions of the screen: 0.80 + 0.18 leaves a margin of 0.02 across, and 0.52 + 0.44 one of
    // 0.04 in height.
    camera.viewport = {0.80f, 0.52f, 0.18f, 0.44f};
    camera.depth = 1;
    camera.clearMode = ClearMode::SkyColour;
    camera.backgroundColour = {0.1f, 0.12f, 0.18f, 1};
    camera.farClip = tuning::kMinimapHeight + 50;
    auto& follow = cam.addComponent<MinimapFollow>();
    follow.height = tuning::kMinimapHeight;
    follow.ahead = tuning::kMinimapAhead;
    hud.Minmapcamera = cam;
}

/// A race scene opened with no race gathered (from the command line) races computer riders.
void gatherIfAlone(Engine& engine) {
    // Must come before the manager pointer is read. A table of more than one entry means a race
    // was already gathered, and it is left as it is.
    ensureMatchManager(engine);
    TarnMultiManager* manager = TarnMultiManager::mee;
    if (!manager || manager->allPlayersCharNamesDict.size() > 1) return;
    if (RaceRoomFlow::mee) RaceRoomFlow::mee->prepareComputerRace(3);
}

void buildRace(Engine& engine, const ContentConfig& config) {
    RunChoice::Ismultiplayer = true;
    gatherIfAlone(engine);
    MatchState::MyGameState = GameState::Playing;
    Loopingtrack& track = buildRunStreet(engine, config, true);
    setUpOpponentLayers(engine);
    // Dereferenced without a check because buildRunStreet has just created this object.
    GameObject& cameraObject = *engine.find("Main Camera");
    Camcontrol* camera = cameraObject.getComponent<Camcontrol>();
    // Clears the one bit of the minimap layer and leaves the rest of the mask alone.
    if (Camera* main = cameraObject.getComponent<Camera>())
        main->cullingMask &= ~(1u << tuning::kMinimapLayer);
    // The riders stand still through the countdown, so the opening looks at them there.
    cameraObject.transform().setPosition(run_tuning::kRiderStart + tuning::kOpeningCamera);
    cameraObject.transform().lookAt(run_tuning::kRiderStart + tuning::kOpeningLook);
    if (camera->Pos1)
        camera->Pos1->transform().setPosition(run_tuning::kRiderStart + tuning::kOpeningGlide);
    buildFinish(engine, track);
    buildPodium(engine, track, *camera);
    TarnMultiManager* manager = TarnMultiManager::mee;
    if (manager) {
        // Emptied before this scene's riders register, so entries from an earlier race do not
        // linger.
        manager->allPlayersDict.clear();
        buildLocalRider(engine, *manager);
        buildOpponents(engine, *manager);
        manager->hideBusyViaManager();
    }
    // Found by name: inside the scene's build no component has woken to set its live instance.
    if (GameObject* hud = engine.find("Leveltarget"); hud && hud->getComponent<Leveltarget>())
        buildMinimap(engine, *hud->getComponent<Leveltarget>());
    auto& results = engine.createObject("RaceResults").addComponent<RaceResults>();
    results.delay = tuning::kResultsDelay;
    results.startZ = run_tuning::kRiderStart.z;
    if (config.autoplay) engine.createObject("Autopilot").addComponent<Autopilot>();
}

}  // namespace

// The lambda keeps its own copy of config, so the caller's object need not outlive the
// registration.
void registerRaceScene(Engine& engine, const ContentConfig& config) {
    engine.scenes().add({kRaceSceneName, -1, [config](Engine& e) { buildRace(e, config); }});
}

}  // namespace lr
