/*
 * Builds the scene in which one straight-track level is ridden, turning the level header's sky
 * number and finish index into a camera, a road, distance markers and a finish arch. The header is
 * read while the scene is being built, so its values must be in place before the scene is entered.
 * The complete panel is made before the rider, because the rider's finished hook holds on to it.
 * When that hook fires, the run is marked finished, its coins are added to the stored total and
 * the panel is shown.
 */
#include "content/scenes/level_play_scene.h"

#include <algorithm>
#include <array>

#include "content/game_systems.h"
#include "content/level/level_course.h"
#include "content/level/level_pieces_spawner.h"
#include "content/levels/level_store_setup.h"
#include "content/prefabs/straight_rider_prefab.h"
#include "content/scenes/straight_track_set_up.h"
#include "content/track/run_art.h"
#include "editor/level_run_record.h"
#include "editor/plyer_m_stright.h"
#include "editor/smooth_follow_cs.h"
#include "editor/straight_autopilot.h"
#include "game/level_header.h"
#include "game/saved_keys.h"
#include "levels/level_rating_panel.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/store_system.h"
#include "presentation/cameraf.h"
#include "presentation/gui_play_area.h"
#include "presentation/level_end_panel.h"
#include "presentation/level_pause_screen.h"
#include "runner/run_layers.h"
#include "runner/try_again.h"

namespace lr {

namespace {

namespace course = level_course;

/// Skies by the level's sky number (1 is the default; any other number wraps round the list).
struct Sky {
    glm::vec4 top, bottom;
    // Close to the bottom colour in each row, so distant track fades into the horizon instead of
    // standing out against it.
    glm::vec3 fog;
};
// Index 0 is sky number 1. The wrap follows the array's size, so adding a fourth row would change
// number 4 from day to the new sky.
constexpr std::array<Sky, 3> kSkies{{
    {{0.22f, 0.42f, 0.78f, 1}, {0.78f, 0.88f, 0.96f, 1}, {0.80f, 0.88f, 0.95f}},  // day
    {{0.16f, 0.28f, 0.62f, 1}, {0.98f, 0.70f, 0.48f, 1}, {0.92f, 0.72f, 0.58f}},  // dusk
    {{0.05f, 0.06f, 0.18f, 1}, {0.30f, 0.22f, 0.45f, 1}, {0.25f, 0.20f, 0.38f}},  // night
}};

// The remainder is taken twice because C++ gives a negative one for negative input. Number 5 gives
// 4 % 3 = 1, dusk; number 0 gives -1, then 2, night.
const Sky& skyOf(int number) {
    const int count = static_cast<int>(kSkies.size());
    return kSkies[static_cast<std::size_t>(((number - 1) % count + count) % count)];
}

// Reads the live counter at the moment of the call, and gives 0 when no play area exists.
int runCoins() {
    return Gui_PlayArea::gui ? Gui_PlayArea::gui->Coins : 0;
}
int runDistance() {
    return SmoothFollowCs::mee ? SmoothFollowCs::mee->distanceTraveled : 0;
}

void setUpPhysics(Engine& engine) {
    // The pointer is dereferenced unchecked, so the physics system must exist by now;
    // buildLevelPlay calls ensureGameSystems first.
    PhysicsWorld& physics = *engine.system<PhysicsWorld>();
    physics.setGravity(course::kGravity);
    // The magnet catcher rides on the rider; it must never meet it.
    physics.ignoreLayerCollision(run_layers::kRiderSensors, PlyerMStright::kRiderLayer, true);
}

void buildCamera(Engine& engine) {
    const Sky& sky = skyOf(LevelHeader::skyboxnumber);
    straight_track::buildFollowCamera(engine, course::kPlayerpos, {sky.top, sky.bottom, sky.fog});
}

void buildGround(Engine& engine) {
    const RunArt& art = RunArt::get();
    const float back = course::kPlayerpos.z - course::kGroundBehind;
    const float front =
        course::endpoint(course::kEndpointCount - 1).z + course::kGroundPastLastEndpoint;
    const float length = front - back;
    // One unit thick and centred at -0.5, so the road's surface lies at y 0. The centre is back +
    // length / 2 because a box grows both ways from its middle.
    GameObject& ground = straight_track::drawnBox(engine, "Plane003", {0, -0.5f, back + length / 2},
                                                  {course::kGroundWidth, 1, length}, art.concrete);
    ground.setTag("Ground");
    ground.addComponent<BoxCollider>();
    // Lane lines between the three lanes, so the rider's steps read on screen.
    for (float x : {-PlyerMStright::kLaneStep / 2, PlyerMStright::kLaneStep / 2})
        straight_track::drawnBox(engine, "LaneLine", {x, 0.01f, back + length / 2},
                                 {0.25f, 0.02f, length}, art.lanePaint);
}

void buildEndpoints(Engine& engine) {
    const RunArt& art = RunArt::get();
    for (int i = 0; i < course::kEndpointCount; ++i) {
        GameObject& marker = engine.createObject(course::endpointName(i));
        marker.transform().setPosition(course::endpoint(i));
        // Small posts at the road's edges: the distance markers a level can end at.
        for (float x : {-12.0f, 12.0f})
            straight_track::drawnBox(engine, "Post", {x, 1, 0}, {0.6f, 2, 0.6f}, art.kerb, &marker);
    }
}

void buildFinish(Engine& engine) {
    const RunArt& art = RunArt::get();
    GameObject& end = engine.createObject("LevelComplete_End");
    // Keeps the finish on a real endpoint: an index of -3 becomes 0, and one past the end becomes
    // the last.
    const int index = std::clamp(LevelHeader::lvldistance, 0, course::kEndpointCount - 1);
    end.transform().setPosition(course::endpoint(index));
    GameObject& trigger = engine.createObject("LevelCompTrigger");
    trigger.transform().setParent(&end.transform(), false);
    // Raised by half its height, so the trigger stands on the line instead of being half sunk
    // below it.
    trigger.transform().setLocalPosition({0, course::kFinishTriggerSize.y / 2, 0});
    auto& box = trigger.addComponent<BoxCollider>();
    box.setSize(course::kFinishTriggerSize);
    box.setIsTrigger(true);
    // An arch over the line: two posts and a chequered banner.
    for (float x : {-11.0f, 11.0f})
        straight_track::drawnBox(engine, "ArchPost", {x, 6, 0}, {1, 12, 1}, art.metal, &end);
    for (int i = 0; i < 8; ++i) {
        // Eight panels of 2.75 make 22, the distance between the posts. The first centre is -11 +
        // 1.375 = -9.625 and the last is 9.625, so the banner ends at 11.
        const float x = -9.625f + 2.75f * static_cast<float>(i);
        straight_track::drawnBox(engine, "Banner", {x, 11.5f, 0}, {2.75f, 1.6f, 0.4f},
                                 i % 2 == 0 ? art.lanePaint : art.barrier, &end);
    }
}

// The level's coins are banked at the finish as the try-again page banks them after a crash.
void finishLevel(Engine& engine, GameObject* panel) {
    LevelRunRecord::last().finished = true;
    KeyValueStore& store = progressStore(engine);
    // A missing key counts as 0. With 120 stored and 35 collected, 155 is written.
    store.setInt(SavedKeys::CoinsKey, store.getInt(SavedKeys::CoinsKey, 0) + runCoins());
    if (panel) panel->setActive(true);
}

GameObject& buildPanels(Engine& engine) {
    straight_track::buildPlayArea(engine);
    GameObject& completePanel = engine.createObject("LevelComplete");
    // Stays hidden until finishLevel activates it.
    completePanel.setActive(false);
    auto& complete = completePanel.addComponent<LevelEndPanel>();
    completePanel.addComponent<LevelRatingPanel>();
    complete.readCoins = runCoins;
    complete.readDistance = runDistance;
    // Asking for the best also hands in this run's distance, so the value shown takes the present
    // ride into account.
    complete.readBest = [&engine] {
        return TryAgain::recordBestDistance(progressStore(engine), runDistance());
    };
    return completePanel;
}

void wireRider(Engine& engine, PlyerMStright& rider, GameObject& completePanel) {
    straight_track::wireRider(rider);
    // Set after the shared wiring, so this handler is the one that stands. The panel is held
    // through a Ref and checked before use, as the hook fires long after this function returns.
    rider.hooks.finished = [&engine, panel = Ref<GameObject>(completePanel)] {
        finishLevel(engine, panel.get());
    };
}

void buildRider(Engine& engine, GameObject& completePanel) {
    GameObject& start = engine.createObject("Playerpos");
    start.transform().setPosition(course::kPlayerpos);
    GameObject* rider = engine.instantiate(kStraightRiderPrefab, course::kPlayerpos);
    // Either a failed instantiate or a prefab without this component leaves p null, and the wiring
    // is skipped.
    if (PlyerMStright* p = rider ? rider->getComponent<PlyerMStright>() : nullptr)
        wireRider(engine, *p, completePanel);
}

void buildLevelPlay(Engine& engine, const ContentConfig& config) {
    ensureGameSystems(engine);
    setUpPhysics(engine);
    buildCamera(engine);
    straight_track::buildSun(engine);
    buildGround(engine);
    buildEndpoints(engine);
    buildFinish(engine);
    buildRider(engine, buildPanels(engine));
    // The record outlives the scene and finishLevel only ever sets it to true, so without this
    // reset a new ride would begin as already finished.
    LevelRunRecord::last().finished = false;
    ensureLevelParser(engine);
    engine.createObject("LevelPieces").addComponent<LevelPiecesSpawner>();
    if (config.autoplay) {
        engine.createObject("Autopilot").addComponent<StraightAutopilot>().continueCaption =
            Gui_PlayArea::kContinueCaption;
    }
}

}  // namespace

void registerLevelPlayScene(Engine& engine, const ContentConfig& config) {
    // buildRider instantiates the rider by its resource name, so the prefab has to be registered
    // before the scene is built.
    registerStraightRiderPrefab(engine.prefabs());
    engine.scenes().add(
        {kLevelPlaySceneName, -1, [config](Engine& e) { buildLevelPlay(e, config); }});
}

}  // namespace lr
