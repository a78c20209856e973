#pragma once

#include <array>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/tracked.h"
#include "runner/straight_rider.h"

namespace lr {

class Animator;
class AudioClip;
class GameObject;
class PhysicsWorld;
class Rigidbody;

/// What the scene wires to the straight-track rider: the interface, the cameras and the
/// course hear of its events through these, so the rider knows none of them. Each may be empty.
/// They run inside the rider's own calls (a contact, a frame, a delayed call); they may load
/// scenes or destroy objects, which the engine queues, but must not destroy the rider at once.
struct StraightRiderHooks {
    std::function<void(int)> addCoins;       ///< the run's coin counter grows by n
    std::function<void()> crashed;           ///< the run camera stops following: level failed
    std::function<void()> continued;         ///< the run camera follows again
    std::function<void()> finished;          ///< the finish was reached: show the level complete
    std::function<void()> resetTestRider;    ///< in the editor a crash asks for a new rider
    std::function<void(bool)> trackBooster;  ///< the course's booster flag and top coins
    std::function<void()> showShields;       ///< the course shows all of its shield objects
};

/// The skateboarder of straight-track levels (the editor's test ride, ridden levels and the
/// straight endless course): a body rolling forward along +z at `PlayerVelocity`, steered
/// between three lanes by sideways swipes, jumping and rolling on vertical ones, reacting to
/// what it touches by tag and name, crashing on obstacles, and taken up again after a crash by
/// `continueRun` when the player spends a key.
///
/// Physics layers: the rider is on layer 8; protections (a shield taken as a solid, a bonus
/// level and the short shield after a continue) make it pass through layers 9 and 12, rolling
/// and booster flight through 12. The layers follow from what runs (applyCollisionRules), so
/// a delayed call arriving late cannot open them under a protection that still runs.
class PlyerMStright : public Component, public StraightRider {
public:
    static constexpr int kRiderLayer = 8;
    static constexpr int kObstacleLayer = 9;
    static constexpr int kPassableLayer = 12;
    /// "AnimCount" values of both animators.
    enum Pose {
        kPoseJump1 = 1,
        kPoseJump3 = 3,
        kPoseRun = 4,
        kPoseRoll = 5,
        kPoseFall = 15,
        kPoseGrind = 21
    };
    static constexpr float kLaneStep = 6.5f;
    static constexpr float kLeftBound = -6.5f;
    static constexpr float kRightBound = 6.5f;
    static constexpr float kGroundRay = 4.0f;
    static constexpr float kStartAfter = 3.0f;
    static constexpr float kHopForce = 15000.0f;
    static constexpr float kJumpForce = 35000.0f;
    static constexpr float kRisingJumpForce = 18000.0f;
    static constexpr float kRisingBelow = 5.0f;  ///< vertical speed under which a jump is full
    static constexpr float kRollPushDown = 30000.0f;
    static constexpr float kAirPushDown = 200.0f;
    static constexpr float kBoosterLift = 30000.0f;
    static constexpr float kBoosterLiftPerSecond = 10000.0f;
    static constexpr float kBoosterPush = 150.0f;
    /// How far a booster flight climbs above where it began before it levels off.
    static constexpr float kBoosterClimb = 20.0f;
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kRollSeconds = 0.8f;
    static constexpr float kFailAfter = 1.0f;
    static constexpr float kBoosterSeconds = 10.0f;
    static constexpr float kCamtriggerSeconds = 6.0f;
    static constexpr float kDoubleSeconds = 15.0f;
    static constexpr float kAfterBonusSeconds = 2.0f;
    static constexpr float kAfterBoosterSeconds = 2.0f;
    static constexpr float kRecoverAfter = 0.1f;
    /// A continue puts the rider this far behind and above its last grounded point.
    static constexpr float kContinueBehind = 50.0f;
    static constexpr float kContinueAbove = 10.0f;
    static constexpr float kContinueBodyRaise = 2.0f;
    static constexpr float kFinishSpeed = 5.0f;
    static constexpr float kRampSpeed = 30.0f;
    static constexpr float kInsideCurveSpeed = 50.0f;
    static constexpr float kDustAbove = 70.0f;
    /// The fastest climb a rising surface gives, units per second up.
    static constexpr float kMaxClimb = 60.0f;  ///< dust flies only faster than this
    static constexpr glm::vec3 kPickupOffset{0, 0, 100};
    static constexpr float kBonusCoinTextDrop = 8.0f;

    /// The live rider (both set when it starts, cleared when it goes).
    static inline PlyerMStright* mee = nullptr;
    static inline PlyerMStright* playerStraight = nullptr;
    /// The magnet runs.
    static inline bool magnetEnabled = false;
    /// Set by the play-area interface when the continue offer runs out.
    static inline bool gototry = false;
    /// Nothing sets it; it stays false.
    static inline bool boosterEnabled = false;

    // Scene configuration (the rider resource).
    Ref<GameObject> myplayer;  ///< the body: it steers sideways and the ground is probed from it
    Ref<Animator> anim;
    Ref<Animator> Boardanim;
    Ref<GameObject> shieldObj;
    Ref<GameObject> Magnetobj;  ///< the magnet catcher: its collider is on only while picked
    Ref<GameObject> Boostereffectpart;
    Ref<GameObject> Boosterlines;
    std::shared_ptr<const AudioClip> coinClip, jumpClip, slideClip, PowerUpClip, magnetClip,
        fallClip;
    StraightRiderHooks hooks;

    // State (the rider's public fields; defaults as the rider starts).
    float PlayerVelocity = 35;  ///< forward speed along +z, units per second
    bool StopRun = true;        ///< stands still and ignores input
    bool StrightMove = false;   ///< forward running and steering are on
    bool isGround = false;
    bool tiltMove = true;  ///< steering by target x (true) or by lane index (false)
    bool Isbooster = false;
    bool shield = false;
    bool shortShield = false;
    bool bonusLevel = false;
    float ShieldTime = 10;
    float ShortShieldTime = 5;  ///< the short shield ends when ShieldTime has counted down to it
    float BonusTime = 12;
    float magnettime = 10;
    float boosttime = 8;
    bool Isdoublecoins = false;
    bool Issubway = false;
    bool Iscrashed = false;
    bool showKeyPop = false;
    /// Reached the finish: the run is over for good.
    bool finished = false;
    glm::vec3 PositionGrnd{0.0f};
    float playerY = 0;

    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "PlyerMStright"; }

    void start() override;
    void update() override;
    void onDestroy() override;
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionExit(const Collision& collision) override;
    void onTriggerExit(Collider& other) override;

    // StraightRider.
    GameObject& riderObject() override;
    void stopForward() override { PlayerVelocity = 0; }

    /// Clears `StopRun` and sets `StrightMove`: the run goes. Called by name 3 s after start.
    void startGame();
    /// The vertical swipes. Jump only on the ground, not while jumping or in a bonus level;
    /// Roll not under a shield, in a bonus level or in booster flight.
    void Jump();
    void Roll();
    /// Lane-index steering, for the lane mode (`tiltMove` false).
    void RightTurn();
    void LeftTurn();
    /// End of the run at an obstacle. In the scene "LevelEditor" it only asks for a new rider.
    void crash();
    /// One second after a crash: the continue offer is up (`showKeyPop`), the body stops.
    void MakeLevelFail();
    /// The player spent a key: back 50 behind and 10 above the last grounded point, protected
    /// for the first 5 s, recovering the speed it had.
    void continueRun();

    /// A coin the magnet catcher reached: taken as if met as a trigger.
    void catchCoin(GameObject& coin) { onTriggerCoin(coin); }

    // Named handlers the rider schedules on itself.
    void Makeboosterfalse();
    void Makecamtriggerfalse();
    void endIgnoreCollision();
    void Makedoublefalse();
    void Makemagnetfalse();
    void endJump();
    void endRoll();
    void StopEmitter() {}
    void Revertback();

    /// Where the body is, world units.
    glm::vec3 bodyPosition() const;
    /// The steering target x, for tests and the autopilot.
    float steeringTarget() const { return targetX_; }
    int lane() const { return laneIndex_; }
    bool jumping() const { return jumping_; }
    bool rolling() const { return rolling_; }
    /// Whether the rider's layer still meets `layer` (for tests).
    bool collidesWith(int layer) const;

private:
    Rigidbody* body() const;
    Transform& bodyTransform() const;
    PhysicsWorld* physics() const;
    void setPose(int pose);
    void clearFlags();
    void play(const std::shared_ptr<const AudioClip>& clip);
    void applyCollisionRules();
    bool protectedNow() const { return solidShield_ || shortShield || bonusLevel || bonusGrace_; }
    void moveAway(GameObject& pickup);

    // Frame steps, in order.
    void toggleBoosterKey();
    void boosterFlight();
    void pushDownInAir();
    void steer();
    void readSwipes();
    void probeGround();
    void tickShields();
    void tickBonus();
    void tickMagnet();
    void recoverSpeed();
    void runForward();

    void steerLeft();
    void steerRight();
    void hop();
    void endProtection();

    // Trigger rules, in the order they are checked; several may match one contact.
    void onTriggerCoin(GameObject& coin);
    void onTriggerShield(GameObject& other);
    void onTriggerCandy(GameObject& other);
    void onTriggerKey(GameObject& other);
    void onRamp();
    void onFinish();
    void onTriggerBooster();
    void onTriggerMagnet(GameObject& other);
    void onCamtrigger();
    void onDouble();
    // Collision rules: the first that matches applies.
    void onSolidShield(GameObject& other);
    void onSolidMagicBox(GameObject& other);
    void onSolidMagnet(GameObject& other);
    void onSolidKey(GameObject& other);
    void onSolidCoin(GameObject& coin);
    void onInsideCurve();
    void addKey();

    std::array<glm::vec3, 3> laneTargets_{};
    int laneIndex_ = 1;
    float targetX_ = 0;
    float swipeThreshold_ = 0;
    bool swipeArmed_ = false;
    glm::vec2 pressPoint_{0.0f};
    bool jumping_ = false;
    bool rolling_ = false;
    bool recovering_ = false;
    float recoverSpeed_ = 0;
    /// The shield taken as a solid body makes the layers pass; one taken as a trigger only sets
    /// the flag (`shield`), which blocks rolling and keeps the timer running.
    bool solidShield_ = false;
    /// The two seconds after a bonus level or a booster flight, until endIgnoreCollision.
    bool bonusGrace_ = false;
    int pipeContacts_ = 0;
    float flightStartY_ = 0;
    glm::vec3 groundNormal_{0, 1, 0};  ///< of the ground under the rider, last probed
};

}  // namespace lr
