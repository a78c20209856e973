#include "content/scenes/run_scene.h"

#include <string>

#include "content/game_systems.h"
#include "content/hud/run_hud.h"
#include "content/missions/mission_content.h"
#include "content/prefabs/coin_prefabs.h"
#include "content/prefabs/player_prefab.h"
#include "content/run/run_tuning.h"
#include "content/services/service_objects.h"
#include "content/track/pickup_builder.h"
#include "content/track/piece_builder.h"
#include "content/track/run_art.h"
#include "game/saved_keys.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/store_system.h"
#include "presentation/camcontrol.h"
#include "presentation/cameraf.h"
#include "presentation/sound_manager.h"
#include "runner/autopilot.h"
#include "runner/leveltarget.h"
#include "runner/loopingtrack.h"
#include "runner/player.h"
#include "runner/poolmanager.h"
#include "runner/ride_store_hold.h"
#include "runner/run_layers.h"

namespace lr {

namespace {

namespace layers = run_layers;
namespace tuning = run_tuning;

/// Where pieces wait before the track first lays them: below and behind everything.
constexpr glm::vec3 kUnlaid{0, -400, -3000};

void setUpPhysics(Engine& engine) {
    PhysicsWorld& physics = *engine.system<PhysicsWorld>();
    physics.setGravity(Player::kGravity);
    // Props hop on the road but the rider rides through them.
    physics.ignoreLayerCollision(layers::kRider, layers::kProps, true);
    // Coins and pick-ups never push anything.
    physics.ignoreLayerCollision(layers::kCoins, layers::kProps, true);
    for (int layer = 0; layer < 32; ++layer) {
        if (layer != layers::kRider) physics.ignoreLayerCollision(layers::kRiderOnly, layer, true);
    }
    for (int layer : {layers::kRider, layers::kProps})
        physics.ignoreLayerCollision(layers::kRiderSensors, layer, true);
}

// The opening is a side shot: the camera stands by the run-up looking across it at the
// rider from the first frame, glides along beside it over the first four seconds, the
// close-in then tracks it along the road, and the follow camera takes over from behind once
// the rider is up to speed.
struct OpeningShot {
    glm::vec3 start, look, glide;
};
constexpr OpeningShot kWideOpening{{14, 3.5f, 2}, {0, 0, 2}, {12, 2.5f, 40}};
// A screen held upright sees a third as wide: the camera stands further out, or the glide,
// which runs ahead of the rider for its first seconds, would leave it out of the picture.
constexpr OpeningShot kTallOpening{{24, 4.5f, 2}, {0, 0, 2}, {20, 3.0f, 40}};

const OpeningShot& openingFor(const Engine& engine) {
    const Input* input = engine.system<Input>();
    const glm::ivec2 screen = input ? input->screenSize() : glm::ivec2(16, 9);
    return screen.y > screen.x ? kTallOpening : kWideOpening;
}

void buildFollow(GameObject& cameraObject) {
    auto& follow = cameraObject.addComponent<Cameraf>();
    // The classic follow point (8 up, 5 behind, 20 degrees down) suits a rider a third of
    // ours against the lanes; at our scale it would look over the rider's head. These keep
    // the rider in the lower third with the road ahead in view.
    follow.startDistance = 22;
    follow.nearDistance = 17;
    follow.followHeight = 9;
    follow.pitch = 14;
    follow.snapPitch = 10;
    follow.readRider = [] {
        const Player* rider = Player::Mee;
        if (!rider) return RiderMotion{};
        return RiderMotion{rider->Isjump, rider->Isbooster, rider->speed};
    };
}

GameObject& buildCamera(Engine& engine) {
    GameObject& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    const OpeningShot& opening = openingFor(engine);
    cameraObject.transform().setPosition(tuning::kRiderStart + opening.start);
    cameraObject.transform().lookAt(tuning::kRiderStart + opening.look);
    Camera& camera = cameraObject.addComponent<Camera>();
    camera.clearMode = ClearMode::SkyGradient;
    camera.skyTop = {0.16f, 0.28f, 0.62f, 1};
    camera.skyBottom = {0.98f, 0.70f, 0.48f, 1};
    // Two slots ahead are laid at most 522 on; the fog closes before the road runs out.
    camera.fog = {true, {0.92f, 0.72f, 0.58f}, 140, 470};
    camera.fieldOfView = 62;
    camera.farClip = 700;
    cameraObject.addComponent<AudioListener>();
    GameObject& glide = engine.createObject("Pos1");
    glide.transform().setPosition(tuning::kRiderStart + opening.glide);
    cameraObject.addComponent<Camcontrol>().Pos1 = glide;
    buildFollow(cameraObject);
    return cameraObject;
}

void buildHud(Engine& engine) {
    buildRunHud(engine);
    // The coin flash the rider pops at each coin; the display draws it by the coin counter.
    engine.createObject("Coineffect");
}

void buildLight(Engine& engine) {
    GameObject& sun = engine.createObject("Sun");
    sun.transform().setEulerAngles({38, -30, 0});
    Light& light = sun.addComponent<Light>();
    light.colour = {1.0f, 0.92f, 0.8f};
    light.intensity = 0.8f;
    light.ambient = {0.46f, 0.45f, 0.52f};
    // A sun low over the street's far end.
    GameObject& disc = engine.createObject("SunDisc");
    disc.transform().setParent(&engine.find("Main Camera")->transform(), false);
    disc.transform().setLocalPosition({-120, 70, 600});
    disc.transform().setLocalEulerAngles({-90, 0, 0});
    auto glow = RunArt::flat({1.0f, 0.85f, 0.55f, 1}, "sun");
    glow->lit = false;
    glow->fog = false;
    disc.transform().setLocalScale({60, 1, 60});
    disc.addComponent<MeshRenderer>(RunArt::get().cylinder, glow);
}

// Picks the run-up's street front; any fixed number gives a fixed front.
constexpr int kRunUpSkyline = 5;

void buildStartRoad(Engine& engine) {
    // The run-up the rider rolls along during its start, before the first piece at z = 0.
    const RunArt& art = RunArt::get();
    GameObject& road = engine.createObject("Ground");
    road.setTag("Ground");
    road.transform().setPosition({0, -0.5f, -tuning::kRunUpLength / 2});
    road.transform().setLocalScale({22, 1, tuning::kRunUpLength});
    road.addComponent<MeshRenderer>(art.box, art.asphalt);
    road.addComponent<BoxCollider>();
    // Dressed like the street ahead, so the opening shows the rider on a street and not on
    // an empty plane.
    GameObject& dressing = engine.createObject("RunUp");
    dressing.transform().setPosition({0, 0, -tuning::kRunUpLength});
    PieceBuilder(engine).dressStreet(dressing, tuning::kRunUpLength, kRunUpSkyline);
}

GameObject& slot(Engine& engine, const char* name) {
    GameObject& s = engine.createObject(name);
    auto& box = s.addComponent<BoxCollider>();
    box.setSize({22, 10, 2});
    box.setIsTrigger(true);
    return s;
}

void buildGroups(Engine& engine, Loopingtrack& track) {
    PieceBuilder builder(engine);
    for (int group = 1; group <= 2; ++group) {
        auto& list = group == 1 ? track.Group1 : track.Group2;
        int index = 0;
        for (const auto* set : {&ordinaryPieces(), &boosterPieces()}) {
            for (const PieceLayout& layout : *set) {
                GameObject& piece = builder.build(
                    layout, "Piece" + std::to_string(group) + "_" + std::to_string(index));
                if (set == &boosterPieces()) {
                    builder.addSkyCoins(piece);
                    for (auto& row : builder.skyRows()) track.Topcoinsgroup.push_back(row);
                }
                piece.transform().setPosition(kUnlaid + glm::vec3(0, 0, -300.0f * index));
                list.emplace_back(piece);
                ++index;
            }
        }
    }
}

/// A floor far below where collected pick-ups are parked. A parked pick-up comes to rest on
/// it, still parked (its z stays at -1000), instead of falling with its height and speed
/// growing for the rest of the run. The track lets the first two of each kind go again at
/// every drop, and those, already touching it, fall on through (that is the track's rule)
/// until Groundtrigger holds them far below.
void buildParkingFloor(Engine& engine) {
    GameObject& floor = engine.createObject("Ground");
    floor.setTag("Ground");
    // Thick enough that a pick-up arriving at full speed cannot pass through it in one step.
    floor.transform().setPosition({28, -320, -1000});
    floor.addComponent<BoxCollider>().setSize({90, 40, 60});
}

void buildPickups(Engine& engine, Loopingtrack& track) {
    const std::pair<PickupKind, std::vector<Ref<GameObject>>*> kinds[] = {
        {PickupKind::Booster, &track.Boosterpwr}, {PickupKind::Magnet, &track.Magnetpwr},
        {PickupKind::Double, &track.Doublepwr},   {PickupKind::Key, &track.Keypwr},
        {PickupKind::Shield, &track.Shieldpwr},
    };
    for (const auto& [kind, list] : kinds) {
        for (int i = 0; i < 3; ++i) list->emplace_back(buildPickup(engine, kind, i));
    }
    track.Changecharacterobject = buildLookChanger(engine);
    buildParkingFloor(engine);
}

// A key taken in the run adds a life to the stored count. A store that never held the count
// (a first run started straight away, before the upgrade screen wrote the defaults) gets the
// default now, so taking a key mid-run changes a value instead of adding an entry.
void storeLivesDefault(Engine& engine) {
    StoreSystem* stores = engine.system<StoreSystem>();
    if (!stores) return;
    KeyValueStore& store = stores->store();
    if (!store.hasKey(SavedKeys::LivesKey))
        store.setInt(SavedKeys::LivesKey, SavedKeys::kLivesWhenMissing);
}

}  // namespace

Loopingtrack& buildRunStreet(Engine& engine, const ContentConfig& config, bool race) {
    ensureGameSystems(engine);
    ensureServiceObjects(engine, config);
    setUpPhysics(engine);
    buildCamera(engine);
    buildLight(engine);
    buildHud(engine);
    if (!race) buildMissions(engine, config);
    buildStartRoad(engine);
    SoundManager::Instance(engine).PrepareSources(tuning::kOverlappingEffects);
    storeLivesDefault(engine);
    // The endless run ends only in a crash, where the hold lets go; a race ends at its finish.
    if (!race) engine.createObject("RideStoreHold").addComponent<RideStoreHold>();

    GameObject& pool = engine.createObject("Poolmanager");
    auto& coins = pool.addComponent<Poolmanager>();
    coins.Poolobject = kFlyingCoinPrefab;
    coins.Pooledcount = tuning::kFlyingCoinPool;

    GameObject& trackObject = engine.createObject("Track");
    GameObject& start = engine.createObject("Playerposition");
    start.transform().setPosition(tuning::kRiderStart);
    auto& track = trackObject.addComponent<Loopingtrack>();
    track.Playerposition = start;
    track.Point1 = slot(engine, "Point1");
    track.Point2 = slot(engine, "Point2");
    track.Piecelength = PieceBuilder::kPieceLength;
    buildGroups(engine, track);
    buildPickups(engine, track);
    return track;
}

namespace {

void buildRun(Engine& engine, const ContentConfig& config) {
    buildRunStreet(engine, config, false);
    if (config.autoplay) engine.createObject("Autopilot").addComponent<Autopilot>();
}

}  // namespace

void registerRunScene(Engine& engine, const ContentConfig& config) {
    registerPlayerPrefab(engine.prefabs());
    registerCoinPrefabs(engine.prefabs());
    engine.scenes().add(
        {kRunSceneName, kRunSceneBuildIndex, [config](Engine& e) { buildRun(e, config); }});
}

}  // namespace lr
