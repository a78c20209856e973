#include <gtest/gtest.h>

#include "platform/physics/box_collider.h"
#include "runner/charactertrigger.h"
#include "runner/destroypower.h"
#include "runner/groundtrigger.h"
#include "tests/runner/pickups/pickups_fixture.h"

namespace lr::test {
namespace {

/// The track's ground is 4 thick with its top at y = 0, thick enough that a pick-up falling
/// under the run's gravity cannot pass through it in one step.
constexpr glm::vec3 kGroundAt{0, -2, 0};
constexpr glm::vec3 kGroundSize{40, 4, 400};

class ParkingTest : public PickupsTest {
protected:
    ParkingTest() { box("Ground", "Ground", kGroundAt, kGroundSize); }

    /// A droppable pick-up as the track has them: a body whose own collider is a trigger
    /// (it falls through everything until its landing sensor stops it) and a child parking
    /// sensor.
    GameObject& pickup(const glm::vec3& at) {
        GameObject& p = box("Magnetpwr", "Magnet", at, glm::vec3(2), true);
        body(p, false);
        GameObject& sensor = engine.createObject("Parking");
        sensor.transform().setParent(&p.transform(), false);
        auto& volume = sensor.addComponent<BoxCollider>();
        volume.setSize(glm::vec3(2.5f));
        volume.setIsTrigger(true);
        sensor.addComponent<Destroypower>();
        p.addComponent<Groundtrigger>().Resetobj = sensor;
        engine.frame(Engine::kVirtualFrame);
        return p;
    }

    static bool resting(GameObject& p) { return p.getComponent<Rigidbody>()->isKinematic(); }
};

TEST_F(ParkingTest, DroppedPickUpRestsWhereItLands) {
    moveRider({0, 1, -100});
    GameObject& p = pickup({0, 30, 50});
    runFor(2);
    ASSERT_TRUE(resting(p));
    const glm::vec3 landed = p.transform().position();
    // Contacts come a step late, so it sinks in a little at the run's falling speed.
    EXPECT_LT(landed.y, 1.5f);
    EXPECT_GT(landed.y, -3.0f);
    EXPECT_FLOAT_EQ(landed.z, 50.0f);
    runFor(1);
    EXPECT_EQ(p.transform().position(), landed);
}

TEST_F(ParkingTest, PickUpLandingOnAnObstacleMovesOnAndRestsOnGround) {
    moveRider({0, 1, -100});
    box("Truck", "Obstacle", {0, 4, 50}, {6, 4, 6});
    GameObject& p = pickup({0, 30, 50});
    runFor(2);
    ASSERT_TRUE(resting(p));
    EXPECT_FLOAT_EQ(p.transform().position().z, 60.0f);
    EXPECT_LT(p.transform().position().y, 3.0f) << "it rested on the obstacle, not the ground";
}

TEST_F(ParkingTest, RiderParksThePickUpWhichFallsWhereThereIsNoGroundUntilLostFarBelow) {
    GameObject& p = pickup({0, 30, 20});
    runFor(2);
    ASSERT_TRUE(resting(p));
    moveRider(p.transform().position());
    steps(2);

    const glm::vec3 parked = p.transform().position();
    EXPECT_FLOAT_EQ(parked.z, Destroypower::kParkedAt.z);
    EXPECT_FALSE(resting(p)) << "a parked pick-up is handed back to physics";
    moveRider({0, 1, -100});
    runFor(1);
    EXPECT_LT(p.transform().position().y, parked.y - 20.0f);
    EXPECT_FALSE(resting(p));
    EXPECT_LE(p.transform().position().z, -1000.0f) << "the track must still see it parked";
    runFor(6);
    EXPECT_TRUE(resting(p)) << "lost far below everything, it is held there";
    EXPECT_LT(p.transform().position().y, Groundtrigger::kLostDepth);
    EXPECT_LE(p.transform().position().z, -1000.0f);
}

TEST_F(ParkingTest, ParkingSensorsWithoutTheirPickUpSaySo) {
    GameObject& loose = box("Loose", "Untagged", {30, 1, 0}, glm::vec3(1), true);
    loose.addComponent<Destroypower>().Reset();
    EXPECT_EQ(loose.transform().position(), glm::vec3(30, 1, 0));
    EXPECT_TRUE(engine.log().contains("Destroypower on Loose has no parent"));

    GameObject& p = box("Unwired", "Magnet", {30, 1, 0}, glm::vec3(2), true);
    body(p, true);
    p.addComponent<Groundtrigger>();
    moveRider({30, 1, 0});
    steps(2);
    EXPECT_TRUE(engine.log().contains("Resetobj carries no Destroypower"));
}

TEST_F(ParkingTest, LookChangerMovesOutOfTheWayWhenTheRiderHitsIt) {
    GameObject& changer = box("Changecharacterobject", "Changecharacter", {0, 1, 10}, glm::vec3(2));
    body(changer, false).setUseGravity(false);
    changer.addComponent<Charactertrigger>();
    steps(2);
    EXPECT_EQ(changer.transform().position(), glm::vec3(0, 1, 10)) << "moved before a touch";
    moveRider({0, 1, 9});
    steps(2);
    EXPECT_EQ(changer.transform().position(), Charactertrigger::kOutOfTheWay);
}

}  // namespace
}  // namespace lr::test
