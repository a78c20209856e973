/*
 * Builds the complete rider of a run: a physics body, a Player component, ten looks, effects and
 * sensors. The body and Player come first, because the later steps hang objects under the rider
 * and store references to them in Player's fields. Positions are measured from the capsule's
 * centre, so parts that belong on the ground are lowered by half the rider's height. The sensors
 * have bodies of their own and act on the rider or its model through the references given to them.
 */
#include "content/prefabs/player_prefab.h"

#include "content/audio/game_clips.h"
#include "content/prefabs/chosen_board.h"
#include "content/prefabs/rider_camera_hooks.h"
#include "content/prefabs/rider_looks.h"
#include "content/run/run_tuning.h"
#include "content/track/run_art.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "runner/checkslope.h"
#include "runner/ismagnet.h"
#include "runner/player.h"
#include "runner/run_layers.h"

namespace lr {

namespace {

namespace tuning = run_tuning;

/// The rider's origin is the capsule's centre: the ground ray, cast from the origin, then
/// starts clear of the ground it looks for, and a body with one centred convex shape costs the
/// physics no allocation when it meets something new.
constexpr float kOriginAboveGround = run_tuning::kRiderHeight / 2;

// The layer defaults to the rider's own; the sensors pass a different one.
GameObject& node(Engine& engine, GameObject& parent, const char* name, const glm::vec3& at,
                 int layer = run_layers::kRider) {
    GameObject& o = engine.createObject(name);
    o.transform().setParent(&parent.transform(), false);
    o.transform().setLocalPosition(at);
    o.setLayer(layer);
    return o;
}

// Scales the object itself, so use it on objects without children, which would take on the scale
// too.
void drawn(GameObject& o, const std::shared_ptr<const Mesh>& mesh,
           const std::shared_ptr<Material>& material, const glm::vec3& size) {
    o.transform().setLocalScale(size);
    o.addComponent<MeshRenderer>(mesh, material);
}

/// A sensor that reports to itself alone: its own kinematic body keeps its contacts from also
/// reaching the rider, which would take every coin the magnet reaches.
BoxCollider& ownSensor(GameObject& o, const glm::vec3& size, const glm::vec3& centre) {
    auto& body = o.addComponent<Rigidbody>();
    // A kinematic body is not pushed by forces or contacts, so the sensor keeps its place under
    // the rider.
    body.setIsKinematic(true);
    body.setUseGravity(false);
    auto& box = o.addComponent<BoxCollider>();
    box.setSize(size);
    box.setCenter(centre);
    box.setIsTrigger(true);
    return box;
}

void buildBody(GameObject& rider) {
    rider.setTag("Player");
    rider.setLayer(run_layers::kRider);
    auto& body = rider.addComponent<Rigidbody>();
    body.setMass(tuning::kRiderMass);
    // Without this, contacts could tip the capsule over.
    body.setConstraints(kFreezeRotation);
    auto& capsule = rider.addComponent<CapsuleCollider>();
    capsule.setRadius(tuning::kRiderRadius);
    capsule.setHeight(tuning::kRiderHeight);
    // The rider's speed is scripted; friction would only fight it at every step.
    capsule.setFriction(0);
}

void buildEffects(Engine& engine, GameObject& rider, Player& player) {
    const RunArt& art = RunArt::get();
    // Centred on the rider's origin, the capsule's middle, so the bubble surrounds the whole body.
    GameObject& shield = node(engine, rider, "ShieldBubble", {0, 0, 0});
    drawn(shield, art.sphere, art.glass, {5.2f, 5.6f, 5.2f});
    player.Shieldobj = shield;

    GameObject& flames = node(engine, rider, "Boostereffect", {0, 0, -2.4f});
    auto flame = RunArt::flat({1.0f, 0.55f, 0.1f, 1}, "flame");
    flame->lit = false;
    for (float x : {-0.6f, 0.6f}) {
        GameObject& f = node(engine, flames, "flame", {x, 0, 0});
        // Lays the upright cylinder along z, so its 1.8 length trails behind the rider.
        f.transform().setLocalEulerAngles({-90, 0, 0});
        drawn(f, MeshBuilder::sharedCylinder(), flame, {0.5f, 1.8f, 0.5f});
    }
    player.Boostereffect = flames;

    GameObject& lines = node(engine, rider, "Boosterlines", {0, 2, 6});
    auto streak = RunArt::flat({1, 1, 1, 0.5f}, "streak");
    streak->blend = BlendMode::AlphaBlend;
    streak->lit = false;
    for (int i = 0; i < 8; ++i) {
        // 0.785 radians is about 45 degrees, so eight streaks go once round an ellipse 10 wide and
        // 7 high: i = 0 lies at (5, 0) and i = 2 at about (0, 3.5).
        const float a = static_cast<float>(i) * 0.785f;
        GameObject& l = node(engine, lines, "line", {std::cos(a) * 5, std::sin(a) * 3.5f, 0});
        drawn(l, art.box, streak, {0.08f, 0.08f, 9});
    }
}

void buildMagnet(Engine& engine, GameObject& rider, Player& player) {
    const RunArt& art = RunArt::get();
    GameObject& magnet = node(engine, rider, "Magnet", {0, 0, 0}, run_layers::kRiderSensors);
    // Half the length minus 6 puts the back face 6 behind the rider whatever the reach, with the
    // rest ahead. A length of 40 would give a centre at 14 and a span from -6 to 34.
    ownSensor(magnet, tuning::kMagnetReach, {0, 1, tuning::kMagnetReach.z / 2 - 6});
    magnet.addComponent<Ismagnet>().rider = rider;
    GameObject& ring = node(engine, magnet, "MagnetRing", {0, 2.2f, 0});
    ring.transform().setLocalEulerAngles({90, 0, 0});
    drawn(ring, MeshBuilder::torus(1.6f, 0.12f, 24, 6), art.pickup[1], {1, 1, 1});
    player.Magnetobj = magnet;
}

void buildLooks(Engine& engine, GameObject& rider, Player& player) {
    // One model root for all looks, so the slope sensor tilts whichever look is in use.
    GameObject& chara = node(engine, rider, "chara", {0, -kOriginAboveGround, 0});
    // One material serves the ten shadows, so a change to it shows on them all.
    auto shadowMaterial = RunArt::flat({0, 0, 0, 0.35f}, "shadow");
    shadowMaterial->blend = BlendMode::AlphaBlend;
    shadowMaterial->lit = false;
    for (int i = 0; i < 10; ++i) {
        RiderLook look = buildRiderLook(engine, chara, i);
        // Needs the finished look, since the model goes under that look's board; a look without a
        // board is left as it is.
        rideChosenBoard(engine, look);
        // The lists here and Shadowobj below grow together, one entry per pass, so one index means
        // the same look in each. Skipping an entry would shift the ones after it.
        player.looks.push_back(look.root);
        player.anim.push_back(look.rider);
        player.Boardanim.push_back(look.board);
        // Hung on the rider and not on chara, so it does not tilt with the model. The extra 0.03
        // lifts it just clear of the ground.
        GameObject& shadow = node(engine, rider, "Shadow", {0, 0.03f - kOriginAboveGround, 0});
        drawn(shadow, MeshBuilder::sharedCylinder(), shadowMaterial, {2.0f, 0.02f, 4.2f});
        player.Shadowobj.push_back(shadow);
    }
    GameObject& sensor =
        node(engine, rider, "SlopeSensor", {0, -kOriginAboveGround, 1}, run_layers::kRiderSensors);
    // The sensor's node is 1 ahead of the rider at ground level, and its box is centred 0.5 above
    // that.
    ownSensor(sensor, tuning::kSlopeSensorSize, {0, 0.5f, 0});
    sensor.addComponent<checkslope>().chara = chara;
}

// The clips come from the shared set, so a new rider brings no sounds of its own.
void giveSounds(Player& player) {
    const GameClips& clips = GameClips::get();
    player.Idlsound = clips.rolling;
    player.Jumpsound = clips.jump;
    player.coinsound = clips.coin;
    player.Initialsound = clips.start;
    player.Crashsound = clips.crash;
    player.Powerupsound = clips.powerUp;
    player.Powerdownsound = clips.powerDown;
    player.Levelfailsound = clips.levelFail;
}

GameObject& buildPlayer(Engine& engine) {
    GameObject& rider = engine.createObject(kPlayerPrefab);
    buildBody(rider);
    // Added before the looks, effects and magnet are built, as those steps fill in its fields.
    auto& player = rider.addComponent<Player>();
    player.speed = tuning::kFirstSpeed;
    giveSounds(player);
    buildLooks(engine, rider, player);
    buildEffects(engine, rider, player);
    buildMagnet(engine, rider, player);
    // Connects this rider's events to the cameras, once the rider is fully built.
    wireRiderToCameras(player.events);
    return rider;
}

}  // namespace

void registerPlayerPrefab(PrefabRegistry& prefabs) {
    // Stores the factory; a rider is built when the prefab is instantiated.
    prefabs.add(kPlayerPrefab, buildPlayer);
}

}  // namespace lr
