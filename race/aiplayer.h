#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "game/match_state.h"
#include "platform/core/tracked.h"
#include "runner/base_player_for_multi.h"
#include "runner/run_geometry.h"

namespace lr {

class Animator;
class Collider;
class GameObject;
class PhysicsWorld;
class Rigidbody;

/// The other riders of a race: a remote player's rider or a computer rider. It runs down its
/// lane on a timed speed profile, follows the ground, crashes on obstacles and, in a race,
/// is back at once at its last ground point. It makes no choices of its own: its lane
/// changes, jumps and slides come through the four moves, from race messages or from a
/// computer rider's driver.
///
/// Each opponent has a physics layer of its own (set on its object before it starts), so
/// that one opponent's slide or ramp opens the bars for it alone. Its low gravity during a
/// jump is its own too: the world's gravity is everyone's.
class AIplayer : public BasePlayerForMulti {
public:
    static constexpr std::array<float, 3> kLanex = run_geometry::kLaneX;
    static constexpr float kHopForce = 800.0f;
    static constexpr float kJumpForce = 1000.0f;
    static constexpr float kPushDownForce = 1000.0f;
    static constexpr float kGroundRay = 3.0f;
    static constexpr float kGroundPointRay = 20.0f;
    static constexpr float kRespawnRaise = 10.0f;
    /// A rider this far below the road fell through a gap: it is put back as after a crash
    /// (the player's rider is put back by the gap's own trigger; an opponent has none).
    static constexpr float kFallenBelow = -25.0f;
    /// A computer rider held up this long, moving on less than kStuckBelow, is caught on
    /// something no rule names (a part of a truck, a ledge): it is put back as after a crash.
    static constexpr float kStuckSeconds = 1.0f;
    static constexpr float kStuckBelow = 3.0f;
    static constexpr float kCoinBackSeconds = 10.0f;
    /// The world's gravity, and the lighter pull of a jump (made up per body).
    static constexpr float kGravity = -100.0f;
    static constexpr float kJumpGravity = -50.0f;
    /// A ramp lifts the rider for this long, as it lifts the player's rider.
    static constexpr float kRampSeconds = 0.75f;
    /// The ramp's push up as it launches the rider, as the player's rider gets on its first
    /// frame of flight: without it the flight's slow rise reaches a platform's face first.
    static constexpr float kRampPush = 1100.0f;
    /// How fast the drawn model catches up with a body a sync moved: 1/e in 1/15 s, so it
    /// is there (within 5 %) after 0.2 s.
    static constexpr float kModelCatchUp = 15.0f;
    /// However far behind, the drawn model closes on its body by at most this much a frame
    /// (world units): a large correction glides in over some frames instead of jumping.
    static constexpr float kMostCorrectionStep = 1.0f;
    /// How fast a rider closes on its lane, of the way a second: a computer rider's, and a
    /// remote player's as the player's rider moves in its own game.
    static constexpr float kLaneRate = 4.0f;
    static constexpr float kPlayerLaneRate = 7.5f;
    /// How far above the ground a rider's origin stands, until its own contact says.
    static constexpr float kDefaultStandHeight = 2.1f;
    /// The pull toward the flight height, per second, as the player's rider has it.
    static constexpr float kFlightPull = 1.5f;
    enum Pose { kPoseStart = 22, kPoseRun = 4, kPoseSlide = 5, kPoseCrash = 15 };

    static inline AIplayer* Mee = nullptr;
    /// The speed a respawn restores, shared by every opponent.
    static inline float restoreSpeed = 0;

    float speed = 10.0f;
    bool Isbooster = false;
    bool Isdoublecoins = false;
    bool magnetEnabled = false;
    bool Isshield = false;
    bool Issubway = false;
    bool Isjump = false;
    bool Isjumperon = false;
    bool Isslide = false;
    int Index = 0;
    Ref<GameObject> Boostereffect, Magnetobj, Shieldobj;
    glm::vec3 PositionGrnd{0.0f};
    std::vector<Ref<Animator>> anim, Boardanim;
    std::vector<Ref<GameObject>> looks;  ///< one per rider look, in look order
    std::vector<Ref<GameObject>> Shadowobj;
    /// The look shown: 1-based in the scene, 0-based once started.
    int AIcharacterindex = 1;
    /// The drawn model, eased toward the body after a sync.
    Ref<GameObject> model;
    /// Whether this game is in a race (read when created).
    bool inRace = true;
    /// A computer rider's finish is decided here; a remote player's comes by its message.
    bool finishesHere = false;
    std::string participantId;
    /// Crashes and falls so far, for the difficulty's figures.
    int crashes = 0;

    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "AIplayer"; }

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onDestroy() override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionExit(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;

    void MoveLeft() override;
    void MoveRight() override;
    void Jump() override;
    void Slide() override;
    float syncTo(const glm::vec3& position, int lane) override;
    /// Where a remote player's rider is `ageSeconds` after a sync put it at `at` with vertical
    /// speed `verticalSpeed` and `flight`, the height alone brought up to now as its own
    /// game moves it: in a flight drawn toward the flight height on top of its speed, in the
    /// air falling, though not through the ground under it. `verticalSpeedNow` is its speed
    /// then.
    glm::vec3 reckonHeight(glm::vec3 at, float verticalSpeed, RiderFlight flight, float ageSeconds,
                           float& verticalSpeedNow) const;
    /// A remote player's rider that its own game let go (its sync says it rides) rides off
    /// here too, though this game's countdown may end a moment later.
    void rideOff();
    /// A remote player's lane change came `ageSeconds` after its player made it: its body is
    /// put as far into the change as the player's rider is by now, the drawn model gliding
    /// after it.
    void catchUpLane(float ageSeconds);
    /// In a ramp's flight this rider's own ramp launched within the last `ageSeconds`: a sync
    /// that old was sent before its rider met the ramp and knows nothing of the launch.
    bool launchedSince(float ageSeconds) const;
    /// A remote player's rider moves up and down as its own game says it does now: its body's
    /// vertical speed, and gravity off in a flight, where it is drawn up as the player's is.
    void flyAs(float verticalSpeed, RiderFlight flight);

    void Speed1();
    void Speed2();
    void Speed3();
    void Revertback();
    void Resetgravity();
    void Disablecollision();
    void Resetspeed();
    void Showsaveme() {}
    void Makedoublefalse();
    void Makemagnetfalse();
    void Makecamtriggerfalse() {}
    void Makejumperfalse();
    void Changecharacter(int number);
    void Crash();

    bool grounded() const { return grounded_; }
    bool intro() const { return intro_; }
    /// The respawn point; its z is the last save point's.
    glm::vec3 respawnPoint() const { return respawn_; }
    /// How far the drawn model still trails the body.
    glm::vec3 modelLag() const { return modelOffset_; }
    /// Where the rider is drawn: its body's place with the model's lag.
    glm::vec3 drawnPosition() const;
    /// The longest step the drawn model took in one frame to catch up with a correction.
    float largestCorrectionStep() const { return largestStep_; }

private:
    Rigidbody* body() const;
    PhysicsWorld* physics() const;
    void setPose(int pose);
    void push(float up);
    void collideWith(int layer, bool on);
    void applyCollisionRules();
    void followGround();
    void easeModel(float dt);
    void checkProgress();
    /// In a ramp's flight of its own, or in a flight its sync says its rider is in.
    bool flying() const { return Isjumperon || remoteFlight_; }

    bool grounded_ = false;
    bool intro_ = false;
    bool lowGravity_ = false;
    float startZ_ = 0;
    glm::vec3 respawn_{0.0f};
    glm::vec3 modelHome_{0.0f};
    glm::vec3 modelOffset_{0.0f};
    float largestStep_ = 0;
    int groundContacts_ = 0;
    bool downUntilSync_ = false;
    bool remoteFlight_ = false;
    bool remoteBooster_ = false;
    double launchedAt_ = -1;
    /// How far above the ground under it the rider's origin stands, as last seen.
    float standHeight_ = kDefaultStandHeight;
    float progressZ_ = 0;
    double progressAt_ = 0;
};

}  // namespace lr
