#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/tracked.h"
#include "runner/base_player_for_multi.h"
#include "runner/rider_events.h"
#include "runner/run_geometry.h"
#include "runner/run_layers.h"

namespace lr {

class Animator;
class AudioClip;
class AudioSource;
class Collider;
class GameObject;
class PhysicsWorld;
class Rigidbody;

/// The endless-run rider: a body rolling forward along +z at a scripted speed, snapping
/// between three lanes, ducking under obstacles, and reacting to what it touches by tag and
/// name. It owns the power-up timers, the speed steps, the crash that ends a run, the borrowed
/// rider look and, in races, the ready report and position sync.
///
/// Physics layers it plays on: it is on layer 1; 9 holds obstacles to slide under, 10 other
/// obstacles, 12 the booster route's ground.
class Player : public BasePlayerForMulti {
public:
    static constexpr int kRiderLayer = run_layers::kRider;
    static constexpr int kSlideObstacleLayer = run_layers::kSlideBarriers;
    static constexpr int kObstacleLayer = run_layers::kObstacles;
    static constexpr int kBoosterGroundLayer = run_layers::kBoosterGround;
    static constexpr glm::vec3 kGravity{0, -100, 0};
    /// "AnimCount" values of the rider and board animators.
    enum Pose {
        kPoseStart = 22,
        kPoseRun = 4,
        kPoseSlide = 5,
        kPoseRight = 30,
        kPoseLeft = 31,
        kPoseRamp = 40,
        kPoseFlying = 50,
        kPoseCrash = 15
    };
    /// A fall in a race: the rider lies this long, then is put back shielded for this long.
    static constexpr float kRaceFallSeconds = 1.0f;
    static constexpr float kRaceRespawnShield = 2.0f;
    static constexpr std::array<float, 3> kLanex = run_geometry::kLaneX;
    /// Height the booster flight glides to.
    static constexpr float kFlightHeight = run_geometry::kFlightHeight;
    static constexpr float kHopForce = 800.0f;
    static constexpr float kPushDownForce = 1000.0f;
    /// The swipe up's hop: 1200 · 0.02 = 24 units a second up, which under gravity 100 peaks
    /// at 2.9 and lands within half a second. Clear of a kerb-high thing, well short of the
    /// lowest hazard a ramp is for (a raised deck at 4; crates stand 5, walls 6), so a jump
    /// never takes a shortcut the track's pieces rely on a ramp for.
    static constexpr float kJumpForce = 1200.0f;
    static constexpr float kGroundRay = 3.0f;

    static inline Player* Mee = nullptr;
    /// The speed to return to after a respawn or the booster; also the last speed step.
    static inline float Playervelocity = 0;

    // Scene configuration.
    float speed = 10.0f;
    Ref<GameObject> Boostereffect;
    Ref<GameObject> Boosterlines;
    Ref<GameObject> Magnetobj;
    Ref<GameObject> Shieldobj;
    std::vector<Ref<Animator>> anim;
    std::vector<Ref<Animator>> Boardanim;
    std::vector<Ref<GameObject>> looks;  ///< the rider look objects, in rider order
    std::vector<Ref<GameObject>> Shadowobj;
    std::shared_ptr<const AudioClip> Idlsound, Jumpsound, coinsound, Initialsound, Crashsound,
        Powerupsound, Powerdownsound, Levelfailsound;

    /// Hooks the scene wires to the cameras; the rider calls them, never the cameras.
    RiderEvents events;

    // State.
    int Index = 1;
    std::array<float, 3> Lanex = kLanex;
    bool Isgrounded = false;
    bool Isintro = false;
    bool Isbooster = false;
    bool Isdoublecoins = false;
    bool magnetEnabled = false;
    bool Isshield = false;
    bool Isjump = false;
    bool Isslide = false;
    bool Isjumper = false;
    bool Iscrashed = false;  ///< set by Crash; the run is over
    int Charindexvalue = 1;
    int Initialcharacter = 1;
    glm::vec3 PositionGrnd{0.0f};
    float Startz = 0;
    int Startcharacter = 0;
    float Distancescore = 0;
    glm::vec3 Respawnpoint{0.0f};
    Ref<GameObject> Gameoverpanel;
    Ref<GameObject> Coineffectobj;
    float Starttime = 0;
    bool Readysent = false;
    float Lastsynctime = 0;
    /// Seconds between two position syncs in a race; the race scene sets it from its tuning.
    float syncSeconds = 1.0f;

    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "Player"; }

    void start() override;
    void update() override;
    void onDestroy() override;
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionExit(const Collision& collision) override;
    void onTriggerExit(Collider& other) override;

    void MoveRight() override;
    void MoveLeft() override;
    /// A short hop, on the ground only and not while stopped, boosted or already in a hop:
    /// what the computer rider's copy of this rider does in a race, so both screens agree.
    void Jump() override;
    void Slide() override;

    // Named handlers the rider schedules on itself.
    void Speed1();
    void Speed2();
    void Speed3();
    void Revertback();
    void Disablecollision();
    void Resetspeed();
    void Makefreezey();
    void HelpStop();
    void Makedoublefalse();
    void Makemagnetfalse();
    void Makeshielddisable();
    void Makeboosterfalse();
    void Makejumperfalse();
    void Makecamtriggerfalse();
    void Restorecharacter();
    void Showsaveme() {}
    /// A race's fall is over: the rider goes on from the last ground point, shielded.
    void Racerespawn();

    void Changecharacter(int number);
    /// Ends the run (in a race: a fall, and the race goes on after kRaceFallSeconds).
    void Crash();
    /// Takes the run up again after a crash (the save-me offer): back at the last ground
    /// point by the respawn path, shielded for `shieldSeconds` so the obstacle it hit does
    /// not end the run again at once.
    void ContinueAfterCrash(float shieldSeconds);

    // Swipe reader: screen pixels from the bottom-left.
    static constexpr float kSwipeThreshold = 5.0f;
    enum class Swipe { Up, Down, Right, Left };
    glm::vec2 Touchstart{0.0f};
    glm::vec2 Touchnow{0.0f};
    bool Istracking = false;

private:
    Rigidbody* body() const;
    PhysicsWorld* physics() const;
    void setPose(int pose);
    void setAnimSpeed(float animSpeed);
    void hop(int pose);
    void Pushdown();
    void Moveforward();
    void readSwipes();
    static Swipe classify(glm::vec2 difference);
    bool passesTutorialGate(Swipe swipe);
    void runMove(Swipe swipe);
    void boosterFlight();
    /// The lane to respawn in: one whose road runs on from the respawn's depth to past the
    /// hole the rider fell through; the lane it fell in when no lane does.
    int respawnLane();
    bool roadUnder(float x, float z) const;
    void Reportready();
    void raceFall();
    void Syncposition();
    /// Tells the others where the rider is and how fast it goes, whatever the last sync's time:
    /// a fall and the ride on after it are news at once.
    void syncNow();
    /// In a race, syncNow(): a flight's start and end (a booster's, a ramp's) are news at once
    /// too, or the others' copy of the rider flies a sync late.
    void syncFlightChange();
    void collide(int layer, bool on);
    void applyCollisionRules();
    bool firstTouch(Collider& other);
    void endTouch(Collider& other);
    void playSound(const std::shared_ptr<const AudioClip>& clip, float volumePercent);
    void playRollingLoop();
    void pauseRollingLoop();
    void showShadow(bool shown);
    void hidePickup(GameObject& pickup);
    void Reshowafter();
    void showEffect(const char* effectName);
    void showPowerBar(const char* iconName, float seconds);

    // Trigger rules, in the order they are checked; several may match one contact.
    void onShield(GameObject& other);
    void onKey(GameObject& other);
    void onBooster(GameObject& other);
    void onMagnet(GameObject& other);
    void onDouble(GameObject& other);
    void onCoin(GameObject& other);
    void onJumper();

    // Collision rules, in the order they are checked; several may match one contact.
    void onGround(GameObject& ground);
    void logCrash(const std::string& name);
    void onObstacle();
    void onCrashWall();
    void onLookChanger(GameObject& changer);

    /// Pick-ups hidden and coins taken come back after a while, for when their piece is laid
    /// again; the list is walked every frame (Reshowafter).
    struct Comeback {
        Ref<GameObject> object;
        double due;  ///< game time
        enum class Kind { Renderer, Activate } kind;
    };
    std::vector<Comeback> comebacks_;
    Ref<GameObject> textCoinCount_;  ///< the on-screen coin text, when the scene has one
    bool textCoinCountLooked_ = false;

    /// Contacts come per pair of colliders: the rider's box and its trigger volume both meet
    /// a pick-up, and where two ground pieces join the rider stands on both. The trigger rules
    /// act on an object's first touch only, and the ground is left when the last piece is.
    struct Overlap {
        Ref<Collider> other;
        int count;
    };
    std::vector<Overlap> overlaps_;
    int groundContacts_ = 0;
    /// The booster power-up runs (Isbooster is also set by a ramp launch).
    bool boosterRunning_ = false;
};

}  // namespace lr
