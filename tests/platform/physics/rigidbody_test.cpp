// Bodies under forces, gravity, constraints and teleports.
#include <glm/gtc/quaternion.hpp>

#include "tests/platform/physics/physics_fixture.h"

namespace lr::test {
namespace {

// One fixed step in seconds. Expected speeds below are an acceleration times kDt times the number
// of steps, so they follow the engine's step length.
constexpr float kDt = GameTime::kFixedDeltaTime;

struct ForceCase {
    ForceMode mode;
    glm::vec3 expectedChange;  // for a force of (4, 0, -2) on 2 kg over one step
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

// The body already moves at (1, 0, 0), so a mode must add to the velocity rather than replace it.
// Gravity is off, which leaves the force as the only cause of a change.
TEST_P(ForceModeTest, ChangesVelocityByItsRuleOverOneStepAndNoMore) {
    Rigidbody& body = dynamicBox("body", {0, 5, 0});
    // A mass other than 1 tells the modes that divide by mass from those that do not.
    body.setMass(2);
    body.setUseGravity(false);
    body.setVelocity({1, 0, 0});
    steps(1);
    body.addForce({4, 0, -2}, GetParam().mode);
    steps(1);
    const glm::vec3 expected = glm::vec3(1, 0, 0) + GetParam().expectedChange;
    EXPECT_NEAR(body.velocity().x, expected.x, 1e-5f);
    EXPECT_NEAR(body.velocity().y, 0.0f, 1e-5f);
    EXPECT_NEAR(body.velocity().z, expected.z, 1e-5f);
    // A force lasts one step: the next step changes nothing.
    steps(1);
    EXPECT_NEAR(body.velocity().x, expected.x, 1e-5f);
    EXPECT_NEAR(body.velocity().z, expected.z, 1e-5f);
}

// For (4, 0, -2) on 2 kg, Impulse gives (2, 0, -1) and VelocityChange the full (4, 0, -2). Force
// and Acceleration give those same two values scaled by kDt.
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModeTest,
    ::testing::Values(ForceCase{ForceMode::Force, glm::vec3(4, 0, -2) * kDt / 2.0f},
                      ForceCase{ForceMode::Impulse, glm::vec3(4, 0, -2) / 2.0f},
                      ForceCase{ForceMode::Acceleration, glm::vec3(4, 0, -2) * kDt},
                      ForceCase{ForceMode::VelocityChange, glm::vec3(4, 0, -2)}));

TEST_F(PhysicsTest, ForceOnKinematicBodyDoesNothing) {
    Rigidbody& body = dynamicBox("body", {0, 5, 0});
    body.setIsKinematic(true);
    steps(1);
    for (ForceMode mode : {ForceMode::Force, ForceMode::Impulse, ForceMode::Acceleration,
                           ForceMode::VelocityChange}) {
        body.addForce({10, 0, 0}, mode);
    }
    steps(3);
    // Compared exactly: neither the forces nor gravity, which this body leaves switched on, may
    // move it at all.
    EXPECT_EQ(body.position(), glm::vec3(0, 5, 0));
}

TEST_F(PhysicsTest, GravityPerBodyAndGlobalChangeReachesEveryBody) {
    Rigidbody& falling = dynamicBox("falling", {0, 50, 0});
    Rigidbody& floating = dynamicBox("floating", {5, 50, 0});
    floating.setUseGravity(false);
    Rigidbody& sleeper = dynamicBox("sleeper", {10, 50, 0});
    steps(1);
    sleeper.sleep();
    steps(10);
    // Eleven steps: the one before the sleeper was put to sleep and the ten after.
    EXPECT_NEAR(falling.velocity().y, -9.81f * kDt * 11, 1e-3f);
    EXPECT_EQ(floating.velocity(), glm::vec3(0.0f));
    EXPECT_EQ(floating.position(), glm::vec3(5, 50, 0));
    EXPECT_TRUE(sleeper.isSleeping());
    const float sleeperY = sleeper.position().y;

    world.setGravity({0, -100, 0});
    Rigidbody& late = dynamicBox("late", {15, 50, 0});  // joins after the change
    const float fallingV = falling.velocity().y;
    steps(2);
    // This body was already falling, so only the speed gained since the change is compared.
    EXPECT_NEAR(falling.velocity().y - fallingV, -100 * kDt * 2, 1e-3f);
    // Two steps' worth and no more: the change of gravity woke the sleeper, and it started from
    // rest, without the speed its first step gave it.
    EXPECT_NEAR(sleeper.velocity().y, -100 * kDt * 2, 1e-3f);
    EXPECT_LT(sleeper.position().y, sleeperY);
    EXPECT_NEAR(late.velocity().y, -100 * kDt * 2, 1e-3f);
    EXPECT_EQ(floating.velocity(), glm::vec3(0.0f));

    // Switched on later, a body feels the world's gravity of now.
    floating.setUseGravity(true);
    steps(1);
    EXPECT_NEAR(floating.velocity().y, -100 * kDt, 1e-3f);
    // And off again, it keeps its speed.
    floating.setUseGravity(false);
    steps(5);
    EXPECT_NEAR(floating.velocity().y, -100 * kDt, 1e-3f);
}

struct FreezeCase {
    const char* name;
    std::uint32_t constraints;
};

class FreezeTest : public PhysicsTest, public ::testing::WithParamInterface<FreezeCase> {};

// A box struck off-centre by a fast ball, pushed and twisted, while it falls onto a tilted
// ramp: every frozen axis must hold, and the free ones must still move.
TEST_P(FreezeTest, FrozenAxesStayPutUnderForcesAndContacts) {
    const std::uint32_t frozen = GetParam().constraints;
    GameObject& ramp = staticBox("ramp", {0, -1, 0}, {8, 1, 8});
    // Tilted about z, the ramp slopes along x, so landing on it also pushes the box sideways.
    ramp.transform().setRotation(glm::angleAxis(glm::radians(20.0f), glm::vec3(0, 0, 1)));
    Rigidbody& box = dynamicBox("box", {0, 1.5f, 0});
    box.setConstraints(frozen);
    GameObject& ballObject = engine.createObject("ball");
    // Above the box's centre and 0.3 m to its side, so the blow turns the box as well as shoving
    // it.
    ballObject.transform().setPosition({-4, 1.9f, 0.3f});
    ballObject.addComponent<SphereCollider>().setRadius(0.3f);
    Rigidbody& ball = ballObject.addComponent<Rigidbody>();
    ball.setUseGravity(false);
    ball.setMass(5);
    ball.setVelocity({20, 0, 0});
    steps(1);
    // The reference pose is taken after one step, and all movement is measured from there.
    const glm::vec3 p0 = box.position();
    const glm::quat q0 = box.rotation();
    box.addForce({30, 40, -30}, ForceMode::Force);
    box.addTorque({5, 5, 5}, ForceMode::Impulse);
    steps(60);
    const glm::vec3 p = box.position();
    const glm::vec3 e0 = glm::eulerAngles(q0);
    const glm::vec3 e = glm::eulerAngles(box.rotation());
    const std::uint32_t positionBits[] = {kFreezePositionX, kFreezePositionY, kFreezePositionZ};
    for (int axis = 0; axis < 3; ++axis) {
        if (frozen & positionBits[axis]) {
            EXPECT_FLOAT_EQ(p[axis], p0[axis]) << "position axis " << axis;
        } else {
            // Free axes must visibly move, or a constraint that held more axes than it names would
            // pass.
            EXPECT_GT(std::abs(p[axis] - p0[axis]), 0.01f) << "position axis " << axis;
        }
    }
    // All the rotation bits are compared, since a plain & would also be true with only one of them
    // set.
    if ((frozen & kFreezeRotation) == kFreezeRotation) {
        // q and -q are the same rotation, so a dot product of -1 counts as unchanged too.
        EXPECT_NEAR(std::abs(glm::dot(box.rotation(), q0)), 1.0f, 1e-6f);
        EXPECT_EQ(box.angularVelocity(), glm::vec3(0.0f));
    } else if (frozen & kFreezeRotationY) {
        // The spin about y is checked, not the y Euler angle, which turns about x and z can change
        // even while y is frozen.
        EXPECT_EQ(box.angularVelocity().y, 0.0f);
        EXPECT_GT(glm::length(e - e0), 0.01f);
    }
}

// Only "positionY" freezes part of the rotation and so reaches the last branch of the test. "none"
// and "positionX" check positions alone.
INSTANTIATE_TEST_SUITE_P(
    Constraints, FreezeTest,
    ::testing::Values(FreezeCase{"none", kFreezeNone}, FreezeCase{"positionX", kFreezePositionX},
                      FreezeCase{"positionXZ_rotation",
                                 kFreezePositionX | kFreezePositionZ | kFreezeRotation},
                      FreezeCase{"positionY", kFreezePositionY | kFreezeRotationY},
                      FreezeCase{"all", kFreezeAll}),
    [](const auto& c) { return std::string(c.param.name); });

struct TeleportCase {
    const char* name;
    bool sleeping;
    bool viaTransform;
};

class TeleportTest : public PhysicsTest, public ::testing::WithParamInterface<TeleportCase> {};

// Setting the position moves the body at once: no sweep through what lies between, no
// contact on the way, and a sleeping body wakes where it lands.
TEST_P(TeleportTest, SettingPositionMovesTheBodyAtOnce) {
    staticBox("floor", {0, -0.5f, 0}, {4, 1, 4});
    // The wall fills x from 4.5 to 5.5 and y from -1 to 2, right across the straight path from 0
    // to 10. A sweep would touch it and leave a line in the record.
    GameObject& wall = staticBox("wall", {5, 0.5f, 0}, {1, 3, 4});
    std::vector<std::string> lines;
    record(wall, lines);
    Rigidbody& body = dynamicBox("body", {0, 0.5f, 0});
    steps(50);
    if (GetParam().sleeping) {
        body.sleep();
        steps(5);
        ASSERT_TRUE(body.isSleeping());
    }
    const glm::vec3 target(10, 0.5f, 0);  // beyond the wall, in the air: it must fall
    if (GetParam().viaTransform) {
        body.transform().setPosition(target);
    } else {
        body.setPosition(target);
    }
    // Read before any step, so the new position must show at once, whichever way it was set.
    EXPECT_EQ(body.position(), target);
    steps(1);
    EXPECT_FALSE(body.isSleeping());
    EXPECT_NEAR(body.position().x, 10.0f, 1e-4f);
    EXPECT_LT(body.position().y, 0.5f);
    // One step of falling is small. A larger drop would mean that the body arrived with extra
    // speed.
    EXPECT_GT(body.position().y, 0.4f);
    steps(40);
    EXPECT_LT(body.position().y, -1.0f);  // no floor out there
    // lines.front() runs only when the check fails, so an empty list is never read.
    EXPECT_TRUE(lines.empty()) << lines.front();
}

INSTANTIATE_TEST_SUITE_P(Bodies, TeleportTest,
                         ::testing::Values(TeleportCase{"awake", false, false},
                                           TeleportCase{"sleeping", true, false},
                                           TeleportCase{"sleepingViaTransform", true, true}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(PhysicsTest, SleepingBodyStaysUntilWokenOrTouched) {
    Rigidbody& body = dynamicBox("body", {0, 5, 0});
    steps(1);
    body.sleep();
    const glm::vec3 asleepAt = body.position();
    steps(20);
    EXPECT_TRUE(body.isSleeping());
    // Gravity is still on, so an exact match shows that sleep holds the body in mid-air.
    EXPECT_EQ(body.position(), asleepAt);
    body.addForce({0, 0, 1}, ForceMode::VelocityChange);
    steps(1);
    EXPECT_FALSE(body.isSleeping());
    EXPECT_GT(body.position().z, 0.0f);
}

// A kinematic carrier of a trigger, sunk in a wall: left still it sleeps, and the trigger
// still reports the wall; moved, it wakes, leaves the wall and pushes what it runs into.
TEST_F(PhysicsTest, KinematicBodyLeftStillSleepsYetItsTriggerKeepsReporting) {
    GameObject& wall = staticBox("wall", {0, 0, 0}, glm::vec3(2.0f));
    GameObject& carrier = engine.createObject("carrier");
    carrier.addComponent<BoxCollider>();  // solid: it pushes
    GameObject& sensor = engine.createObject("sensor");
    sensor.transform().setParent(&carrier.transform(), false);
    auto& volume = sensor.addComponent<SphereCollider>();
    volume.setRadius(0.5f);
    volume.setIsTrigger(true);
    Rigidbody& body = carrier.addComponent<Rigidbody>();
    body.setIsKinematic(true);
    std::vector<std::string> lines;
    record(wall, lines);
    steps(3);
    EXPECT_TRUE(body.isSleeping()) << "nothing moved it for a step";
    // Drops what the first steps recorded, so the count below covers only the ten steps spent
    // asleep, one TriggerStay for each.
    lines.clear();
    steps(10);
    EXPECT_EQ(count(lines, "TriggerStay sensor"), 10) << "asleep, it still rests in the wall";
    std::vector<std::string> met;
    record(sensor, met);
    // The post appears inside the sensor while the carrier sleeps. Neither of them moves, yet the
    // sensor must report it.
    staticBox("post", {0, 0, 0}, glm::vec3(0.2f));
    steps(1);
    EXPECT_EQ(count(met, "TriggerEnter post"), 1) << "what comes into it while it sleeps is met";

    Rigidbody& crate = dynamicBox("crate", {4, 0, 0});
    crate.setUseGravity(false);
    steps(2);
    // Moves 0.25 m a step, up to x = 3.5. The wall ends at x = 1, so the sensor of radius 0.5 is
    // clear of it beyond 1.5, about the sixth step. The crate's near face starts at 3.5, so the
    // carrier's box must push it to get there.
    for (int i = 1; i <= 14; ++i) {
        carrier.transform().setPosition({0.25f * static_cast<float>(i), 0, 0});
        steps(1);
        EXPECT_FALSE(body.isSleeping());
    }
    EXPECT_EQ(count(lines, "TriggerExit sensor"), 1);
    EXPECT_GT(crate.velocity().x, 1.0f) << "woken, it pushes at the speed it moves";
}

}  // namespace
}  // namespace lr::test
