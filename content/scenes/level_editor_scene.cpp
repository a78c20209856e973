#include "content/scenes/level_editor_scene.h"

#include <algorithm>
#include <array>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "content/editor/editor_button_looks.h"
#include "content/game_systems.h"
#include "content/level/level_course.h"
#include "content/levels/level_store_setup.h"
#include "content/pieces/piece_icons.h"
#include "content/pieces/piece_labels.h"
#include "content/pieces/piece_table.h"
#include "content/scenes/level_menu_scene.h"
#include "content/track/run_art.h"
#include "editor/editor_button_bar.h"
#include "editor/editor_level_opener.h"
#include "editor/editor_panel.h"
#include "editor/editor_tools.h"
#include "editor/inventory.h"
#include "editor/level_complete_banner.h"
#include "editor/level_history.h"
#include "editor/main_view.h"
#include "editor/plyer_m_stright.h"
#include "editor/rt_camera_controller.h"
#include "editor/rt_controller.h"
#include "editor/smooth_follow_cs.h"
#include "editor/test_inventory.h"
#include "game/level_header.h"
#include "levels/prev_created.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "presentation/cameraf.h"
#include "presentation/main_camera.h"

namespace lr {

namespace {

/// The course's places come from the one table the level play scene reads too, so a piece and
/// the finish stand where the player put and saw them.
namespace course = level_course;

/// Where the test ride's camera starts: behind and above the rider's start, looking down the
/// track, so the first pieces are in view as the rider rolls off.
constexpr glm::vec3 kTestCameraPosition{0.0f, 12.0f, -12.0f};
constexpr glm::vec3 kTestCameraAngles{16.0f, 0.0f, 0.0f};
/// The test ride's follow camera: as far behind and as high as in the level play scene, so a
/// test ride looks as the ridden level will.
constexpr float kFollowBehind = 20;
constexpr float kFollowHeight = 10;
constexpr float kFollowPitch = 16;
/// The words on the Test and Edit buttons, pixels: larger than the tools beside them.
constexpr int kModeFontSize = 34;
/// The manipulator waits out of view until a piece is selected.
constexpr glm::vec3 kManipulatorParked{-200.0f, 0.0f, 0.0f};
/// The ring lies flat around a piece, wider than the widest piece; the handle sits on top.
constexpr glm::vec3 kRingSize{22.0f, 0.2f, 22.0f};
constexpr glm::vec3 kHandleSize{6.0f, 0.4f, 6.0f};

/// The piece buttons on each panel: what is ridden and jumped, what is swiped round, and the
/// rest (the big blocks, the spinner and what is picked up).
const std::vector<int> kJumpButtons{1, 3, 4, 5, 9, 12, 17};
const std::vector<int> kSwipeButtons{2, 6, 7, 8, 10, 13, 14, 15};
const std::vector<int> kOtherButtons{0, 11, 16, 18, 19};

GameObject& drawnBox(Engine& engine, const char* name, const glm::vec3& at, const glm::vec3& size,
                     const std::shared_ptr<Material>& material, GameObject* parent = nullptr) {
    GameObject& o = engine.createObject(name);
    if (parent) o.transform().setParent(&parent->transform(), false);
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale(size);
    o.addComponent<MeshRenderer>(RunArt::get().box, material);
    return o;
}

void buildLight(Engine& engine) {
    GameObject& sun = engine.createObject("Sun");
    sun.transform().setEulerAngles({45, -25, 0});
    Light& light = sun.addComponent<Light>();
    light.colour = {1.0f, 0.95f, 0.85f};
    light.intensity = 0.85f;
    light.ambient = {0.45f, 0.46f, 0.52f};
}

void buildGround(Engine& engine) {
    const RunArt& art = RunArt::get();
    const float back = course::kPlayerpos.z - course::kGroundBehind;
    const float front =
        course::endpoint(course::kEndpointCount - 1).z + course::kGroundPastLastEndpoint;
    const float length = front - back;
    GameObject& ground = drawnBox(engine, "Plane003", {0, -0.5f, back + length / 2},
                                  {course::kGroundWidth, 1, length}, art.concrete);
    ground.setTag("Ground");
    ground.addComponent<BoxCollider>();
    // The band pieces may be laid in: edges at X -20 and 20.
    for (float x : {-20.0f, 20.0f})
        drawnBox(engine, "BandEdge", {x, 0.01f, back + length / 2}, {0.4f, 0.02f, length},
                 art.lanePaint);
}

void buildMarkers(Engine& engine) {
    const RunArt& art = RunArt::get();
    GameObject& start = engine.createObject("Playerpos");
    start.transform().setPosition(course::kPlayerpos);
    GameObject& camStart = engine.createObject("camTestLevelStartPos");
    camStart.transform().setPosition(kTestCameraPosition);
    camStart.transform().setEulerAngles(kTestCameraAngles);
    for (int i = 0; i < course::kEndpointCount; ++i) {
        GameObject& marker = engine.createObject(course::endpointName(i));
        marker.transform().setPosition(course::endpoint(i));
        for (float x : {-12.0f, 12.0f})
            drawnBox(engine, "Post", {x, 1, 0}, {0.6f, 2, 0.6f}, art.kerb, &marker);
    }
    GameObject& end = engine.createObject("LevelComplete_End");
    GameObject& trigger = engine.createObject("LevelCompTrigger");
    trigger.transform().setParent(&end.transform(), false);
    trigger.transform().setLocalPosition({0, course::kFinishTriggerSize.y / 2, 0});
    auto& box = trigger.addComponent<BoxCollider>();
    box.setSize(course::kFinishTriggerSize);
    box.setIsTrigger(true);
    for (float x : {-11.0f, 11.0f})
        drawnBox(engine, "ArchPost", {x, 6, 0}, {1, 12, 1}, art.metal, &end);
    drawnBox(engine, "Banner", {0, 11.5f, 0}, {22, 1.6f, 0.4f}, art.lanePaint, &end);
    engine.createObject("LevelComplete").addComponent<LevelCompleteBanner>();
}

void buildManipulator(Engine& engine) {
    GameObject& manipulator = engine.createObject("RTControllers");
    manipulator.transform().setPosition(kManipulatorParked);
    auto ring = RunArt::flat({1.0f, 0.55f, 0.1f, 0.3f}, "ManipulatorRing");
    auto handle = RunArt::flat({0.1f, 0.7f, 1.0f, 0.3f}, "ManipulatorHandle");
    GameObject& rotating = engine.createObject("RotatingPlane");
    rotating.transform().setParent(&manipulator.transform(), false);
    rotating.transform().setLocalScale(kRingSize);
    rotating.addComponent<MeshRenderer>(RunArt::get().cylinder, ring);
    rotating.addComponent<BoxCollider>();
    GameObject& translating =
        drawnBox(engine, "TranslatingPlane", {0, 0.4f, 0}, kHandleSize, handle, &manipulator);
    translating.addComponent<BoxCollider>();
    manipulator.addComponent<RTController>();
}

std::vector<InventoryPiece> inventoryPieces() {
    std::vector<InventoryPiece> out;
    for (const pieces::PieceRow& row : pieces::kPieceTable)
        out.push_back({std::string(row.resource), std::string(row.name), std::string(row.tag),
                       row.button, std::string(row.icon),
                       std::string(pieces::buttonLabel(row.resource))});
    return out;
}

void buildInventory(Engine& engine) {
    GameObject& bar = engine.createObject("LevelEditorbuttons");
    bar.transform().setPosition({0, Inventory::kHiddenY, 0});
    auto& barButtons = bar.addComponent<EditorButtonBar>();
    barButtons.backScene = kLevelMenuSceneName;
    // Publish opens only once the level as it stands was ridden to the finish.
    barButtons.mayPublish = [] { return LevelHistory::mee && LevelHistory::mee->canPublish(); };
    barButtons.publishRefusal = [] {
        return LevelHistory::mee ? LevelHistory::mee->publishBlockReason() : std::string();
    };
    const std::array<std::pair<const char*, const std::vector<int>*>, 3> panels{{
        {"Jumpobjsgrp", &kJumpButtons},
        {"Swipeobjgrp", &kSwipeButtons},
        {"Otherobjsgrp", &kOtherButtons},
    }};
    for (const auto& [name, buttons] : panels) {
        GameObject& panel = engine.createObject(name);
        panel.transform().setPosition({0, Inventory::kHiddenY, 0});
        panel.addComponent<EditorPanel>().buttons = *buttons;
    }
    auto& strip = engine.createObject("InventoryDisplay").addComponent<TestInventory>();
    for (const pieces::PieceRow& row : pieces::kPieceTable) {
        if (row.button >= 0) strip.iconPaths.emplace_back(row.icon);
    }
    strip.iconSource = &PieceIcons::find;
    auto& inventory = engine.createObject("Inventory").addComponent<Inventory>();
    inventory.pieces = inventoryPieces();
    inventory.iconSource = &PieceIcons::find;
}

void buildCamera(Engine& engine) {
    GameObject& cameraObject = engine.createObject("Camera");
    cameraObject.setTag("MainCamera");
    // The opening glide starts a little behind and below the editing pose.
    cameraObject.transform().setPosition(MainView::kEditPosition + glm::vec3(0, -25, -30));
    cameraObject.transform().setEulerAngles({30, 0, 0});
    Camera& camera = cameraObject.addComponent<Camera>();
    camera.clearMode = ClearMode::SkyGradient;
    camera.skyTop = {0.22f, 0.42f, 0.78f, 1};
    camera.skyBottom = {0.78f, 0.88f, 0.96f, 1};
    camera.fieldOfView = 60;
    camera.farClip = 900;
    cameraObject.addComponent<AudioListener>();
    auto& mainCamera = cameraObject.addComponent<MainCamera>();
    auto& view = cameraObject.addComponent<MainView>();
    view.mainCamera = &mainCamera;
    // The mode buttons are what a newcomer looks for first: strong colours and large words.
    view.testTex = editor_looks::face(editor_looks::kTestGreen);
    view.editTex = editor_looks::face(editor_looks::kEditOrange);
    view.testScene.fontSize = kModeFontSize;
    view.testScene.setTextColor({1, 1, 1, 1});
    view.deleteStyl.setBackground(editor_looks::deleteIcon());
    // A new level finishes where it will be saved to finish; a level opened for editing
    // keeps the index its text gave.
    if (!prevCreated::lvledit) LevelHeader::lvldistance = course::kNewLevelEndpoint;
    view.finishMarker =
        course::endpointName(std::clamp(LevelHeader::lvldistance, 0, course::kEndpointCount - 1));
    cameraObject.addComponent<RTCameraController>();
    // The test ride is watched as a ridden level is: from behind and above the rider.
    auto& follow = cameraObject.addComponent<Cameraf>();
    follow.startDistance = follow.nearDistance = kFollowBehind;
    follow.followHeight = kFollowHeight;
    follow.pitch = follow.snapPitch = kFollowPitch;
    follow.readRider = [] {
        const PlyerMStright* rider = PlyerMStright::playerStraight;
        if (!rider) return RiderMotion{};
        return RiderMotion{rider->jumping(), rider->Isbooster, rider->PlayerVelocity};
    };
    view.rideFollow = &follow;
    view.riderMade = [camera = Ref<Cameraf>(&follow)](GameObject& rider) {
        if (!camera) return;
        camera->followTarget = &rider;
        camera->Nowfollow = true;
    };
    auto& counter = cameraObject.addComponent<SmoothFollowCs>();
    counter.originZ = course::kPlayerpos.z;
    view.follower = &counter;
}

void buildEditor(Engine& engine) {
    ensureGameSystems(engine);
    ensureLevelParser(engine);
    buildLight(engine);
    buildGround(engine);
    buildMarkers(engine);
    buildManipulator(engine);
    buildInventory(engine);
    buildCamera(engine);
    engine.createObject("LevelOpener").addComponent<EditorLevelOpener>();
    GameObject& tools = engine.createObject("EditorTools");
    tools.addComponent<EditorTools>();
    tools.addComponent<LevelHistory>().resourceOf = [](const std::string& name) {
        const pieces::PieceRow* row = pieces::findByName(name);
        return row ? std::string(row->resource) : name;
    };
}

}  // namespace

void registerLevelEditorScene(Engine& engine, const ContentConfig& /*config*/) {
    engine.scenes().add({kLevelEditorSceneName, -1, [](Engine& e) { buildEditor(e); }});
}

}  // namespace lr
