/*
 * Assembles the straight-track rider as one object tree and registers its builder under a resource
 * path. buildStraightRider() makes the physical body first, then adds the PlyerMStright component.
 * The later helpers create the look, effects and magnet as children and store references to them
 * in that component, so it has to exist before they run. Each instance takes its look from
 * RunChoice at the moment it is built.
 */
#include "content/prefabs/straight_rider_prefab.h"

#include "content/audio/game_clips.h"
#include "content/level/level_course.h"
#include "content/prefabs/chosen_board.h"
#include "content/prefabs/rider_looks.h"
#include "content/run/run_tuning.h"
#include "content/track/run_art.h"
#include "editor/magnet_catcher.h"
#include "editor/plyer_m_stright.h"
#include "game/run_choice.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "runner/run_layers.h"

namespace lr {

namespace {

namespace tuning = run_tuning;

/// The magnet catcher reaches the two outer lanes from the middle and a little ahead.
constexpr glm::vec3 kMagnetReach{22.0f, 10.0f, 30.0f};

GameObject& node(Engine& engine, GameObject& parent, const char* name, const glm::vec3& at) {
    GameObject& o = engine.createObject(name);
    o.transform().setParent(&parent.transform(), false);
    o.transform().setLocalPosition(at);
    return o;
}

void buildBody(GameObject& rider) {
    rider.setTag("Player");
    rider.setLayer(PlyerMStright::kRiderLayer);
    auto& body = rider.addComponent<Rigidbody>();
    body.setMass(level_course::kRiderMass);
    // Locked rotation keeps the capsule upright, since contacts would otherwise tip it over.
    body.setConstraints(kFreezeRotation);
    auto& capsule = rider.addComponent<CapsuleCollider>();
    capsule.setRadius(tuning::kRiderRadius);
    capsule.setHeight(tuning::kRiderHeight);
    // The forward speed is the rider's to set; friction would only fight it.
    capsule.setFriction(0);
    rider.addComponent<AudioSource>().reserveOneShots(8);
}

void buildLook(Engine& engine, GameObject& rider, PlyerMStright& player) {
    // The capsule is 4.2 high around the rider's origin, so dropping the model by 2.1 puts the
    // bottom of the board at the capsule's foot.
    GameObject& chara = node(engine, rider, "chara", {0, -tuning::kRiderHeight / 2, 0});
    // myIndex counts from 1 while looks count from 0. The clamp comes first, so 0 gives look 0, 4
    // gives look 3 and 12 gives look 9, which keeps buildRiderLook() inside its array.
    const int look = std::clamp(RunChoice::myIndex, 1, 10) - 1;
    RiderLook built = buildRiderLook(engine, chara, look);
    // The references are copied to the player after this call, so it receives whatever board
    // animator is in built by then.
    rideChosenBoard(engine, built);
    player.anim = built.rider;
    player.Boardanim = built.board;
    if (Animator* a = built.rider.get()) {
        // riderPoses() is keyed by numbers and declares none of these names, so they are added
        // here, on the rider's animator and not on the board's.
        for (const char* flag : {"Roll", "Jump", "LeftTurn", "RightTurn", "Idle", "Dead"})
            a->addBool(flag);
    }
}

void buildEffects(Engine& engine, GameObject& rider, PlyerMStright& player) {
    const RunArt& art = RunArt::get();
    GameObject& shield = node(engine, rider, "ShieldBubble", {0, 0, 0});
    shield.transform().setLocalScale({5.2f, 5.6f, 5.2f});
    shield.addComponent<MeshRenderer>(art.sphere, art.glass);
    player.shieldObj = shield;

    auto flame = RunArt::flat({1.0f, 0.55f, 0.1f, 1}, "flame");
    flame->lit = false;
    GameObject& flames = node(engine, rider, "Boostereffectpart", {0, 0, -2.4f});
    for (float x : {-0.6f, 0.6f}) {
        GameObject& f = node(engine, flames, "flame", {x, 0, 0});
        // Turning the cylinder -90 about x lays its long axis along the track, so the 1.8 scale
        // becomes the flame's length behind the rider.
        f.transform().setLocalEulerAngles({-90, 0, 0});
        f.transform().setLocalScale({0.5f, 1.8f, 0.5f});
        f.addComponent<MeshRenderer>(MeshBuilder::sharedCylinder(), flame);
    }
    player.Boostereffectpart = flames;

    auto streak = RunArt::flat({1, 1, 1, 0.5f}, "streak");
    streak->blend = BlendMode::AlphaBlend;
    streak->lit = false;
    GameObject& lines = node(engine, rider, "Boosterlines", {0, 2, 6});
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 1.047f;
        GameObject& l = node(engine, lines, "line", {std::cos(a) * 5, std::sin(a) * 3.5f, 0});
        l.transform().setLocalScale({0.08f, 0.08f, 9});
        l.addComponent<MeshRenderer>(art.box, streak);
    }
    player.Boosterlines = lines;
}

/// The catcher rides on a body of its own, so what it reaches does not reach the rider's rules.
void buildMagnet(Engine& engine, GameObject& rider, PlyerMStright& player) {
    GameObject& magnet = node(engine, rider, "Magnetobj", {0, 0, 0});
    magnet.setLayer(run_layers::kRiderSensors);
    auto& body = magnet.addComponent<Rigidbody>();
    // A kinematic body without gravity is not pushed or pulled down by the simulation, so the
    // catcher does not drop away from the rider.
    body.setIsKinematic(true);
    body.setUseGravity(false);
    auto& box = magnet.addComponent<BoxCollider>();
    box.setSize(kMagnetReach);
    // The centre lies at z 30 / 2 - 6 = 9, so the box runs from 6 behind the rider to 24 ahead.
    // Sideways it reaches 11 each way, past the outer lanes at 6.5.
    box.setCenter({0, 1, kMagnetReach.z / 2 - 6});
    box.setIsTrigger(true);
    magnet.addComponent<MagnetCatcher>();
    player.Magnetobj = magnet;
}

void giveSounds(PlyerMStright& player) {
    const GameClips& clips = GameClips::get();
    player.coinClip = clips.coin;
    player.jumpClip = clips.jump;
    // Slide shares the jump clip, and the magnet shares the power-up clip, so replacing either
    // clip changes two sounds.
    player.slideClip = clips.jump;
    player.PowerUpClip = clips.powerUp;
    player.magnetClip = clips.powerUp;
    player.fallClip = clips.crash;
}

GameObject& buildStraightRider(Engine& engine) {
    // The object is named "Player1", although the prefab is requested by the longer path in
    // kStraightRiderPrefab.
    GameObject& rider = engine.createObject("Player1");
    buildBody(rider);
    auto& player = rider.addComponent<PlyerMStright>();
    player.myplayer = rider;
    giveSounds(player);
    buildLook(engine, rider, player);
    buildEffects(engine, rider, player);
    buildMagnet(engine, rider, player);
    return rider;
}

}  // namespace

// Stores the builder function under the path; no rider is created until the registry calls it.
void registerStraightRiderPrefab(PrefabRegistry& prefabs) {
    prefabs.add(kStraightRiderPrefab, buildStraightRider);
}

}  // namespace lr
