/*
 * Checks the things that move along the course by themselves: movers going from waypoint to
 * waypoint, scenery that scrolls, and a truck that a gate sets off. Distances are worked out from
 * speed and time, with movers starting at z 100. Loopmove's enabled flag is the shared switch: a
 * mover turns itself off at the end of its round or when it has no waypoints, and Trucktrigger
 * turns it on for a ride and off again at the reset.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "runner/loopmove.h"
#include "runner/looptrack.h"
#include "runner/player.h"
#include "runner/trucktrigger.h"
#include "tests/runner/pickups/pickups_fixture.h"

namespace lr::test {
namespace {

class MoverTest : public PickupsTest {
protected:
    // Waypoints are objects in the scene, not bare positions, so each gets an object of its own.
    GameObject& point(const glm::vec3& at) {
        GameObject& p = engine.createObject("Waypoint");
        p.transform().setPosition(at);
        return p;
    }

    Loopmove& mover(const std::vector<glm::vec3>& points, float speed, bool loop = false) {
        GameObject& truck = engine.createObject("Truck");
        truck.transform().setPosition({0, 0, 100});
        Loopmove& m = truck.addComponent<Loopmove>();
        // Waypoints, speed and loop are filled in before the first frame, so the mover never runs
        // with a half-made path.
        for (const glm::vec3& p : points) m.waypoints.emplace_back(point(p));
        m.speed = speed;
        m.loop = loop;
        return m;
    }

    static glm::vec3 at(const Loopmove& m) { return m.transform().position(); }
};

TEST_F(MoverTest, DrivesAtItsSpeedAndNeverPastTheWaypoint) {
    Loopmove& slow = mover({{0, 0, 120}, {20, 0, 120}}, 6);
    runFor(1);
    // Six units a second for one second leads from z 100 to 106, well short of the waypoint at
    // 120, so the index stays 0.
    EXPECT_NEAR(at(slow).z, 106.0f, 1e-3f);
    EXPECT_EQ(slow.current, 0);

    Loopmove& fast = mover({{0, 0, 105}, {0, 0, 200}}, 1000);
    engine.frame(Engine::kVirtualFrame);
    // A full step at this speed would be over 16 units, but the waypoint is 5 away, so the move is
    // cut to end exactly on it. The index goes up only in the following frame.
    EXPECT_EQ(at(fast), glm::vec3(0, 0, 105)) << "overshot its waypoint";
    engine.frame(Engine::kVirtualFrame);
    EXPECT_EQ(fast.current, 1);
}

TEST_F(MoverTest, AfterTheLastWaypointItHeadsForTheFirstAndStopsUnlessLooping) {
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "loop" : "once");
        // The two legs are 10 units each, half a second in all at 40 units a second, so 1.5 s is
        // ample for a full round.
        Loopmove& m = mover({{0, 0, 110}, {10, 0, 110}}, 40, loop);
        runFor(1.5);
        EXPECT_EQ(m.enabled(), loop);
        if (!loop) {
            EXPECT_EQ(m.current, 0) << "it heads for the first waypoint when switched on";
        }
        const glm::vec3 there = at(m);
        runFor(0.5);
        if (loop) {
            EXPECT_NE(at(m), there) << "a looping mover goes round again";
        } else {
            EXPECT_EQ(at(m), there) << "a mover that does not loop stops after one round";
        }
        m.gameObject().setActive(false);
    }
}

TEST_F(MoverTest, HoldsStillWhileTheRiderIsStopped) {
    Loopmove& m = mover({{0, 0, 200}}, 10);
    player.Isstop = true;
    runFor(1);
    EXPECT_EQ(at(m), glm::vec3(0, 0, 100));
    player.Isstop = false;
    runFor(1);
    // One second of driving gives 110, not 120: the time spent waiting is not made up afterwards.
    EXPECT_NEAR(at(m).z, 110.0f, 1e-3f);
}

TEST_F(MoverTest, MoverWithoutWaypointsSaysSoAndSwitchesOff) {
    Loopmove& m = mover({}, 10);
    runFor(0.5);
    EXPECT_FALSE(m.enabled());
    // Logged once over half a second of frames, because the mover switches itself off at the first
    // miss.
    EXPECT_EQ(engine.log().count("Loopmove on Truck: waypoint 0 of 0 is missing"), 1u);
}

TEST_F(MoverTest, ScrollerStepsHalfAUnitBackEachFrameAndStopsWithTheGame) {
    GameObject& scenery = engine.createObject("Scenery");
    scenery.addComponent<LoopTrack>();
    for (int i = 0; i < 10; ++i) engine.frame(Engine::kVirtualFrame);
    // Ten frames at half a unit each. The step goes by frames, not by speed, but a time scale of 0
    // still has to hold it.
    EXPECT_FLOAT_EQ(scenery.transform().position().z, -5.0f);
    engine.setTimeScale(0);
    for (int i = 0; i < 10; ++i) engine.frame(Engine::kVirtualFrame);
    EXPECT_FLOAT_EQ(scenery.transform().position().z, -5.0f);
}

TEST_F(MoverTest, TruckWaitsForTheRiderDrivesAndIsPutBackAfterItsResetTime) {
    Loopmove& truck = mover({{0, 0, 400}}, 10);
    GameObject& gate = box("Truckgate", "Untagged", {0, 1, 40}, {10, 4, 2}, true);
    Trucktrigger& trigger = gate.addComponent<Trucktrigger>();
    trigger.Truckobj = truck.gameObject();
    runFor(1);
    EXPECT_EQ(at(truck), glm::vec3(0, 0, 100)) << "drove before the rider came";

    // The second ride shows that the reset leaves the gate and the truck ready to be used again.
    for (int ride = 0; ride < 2; ++ride) {
        SCOPED_TRACE(ride);
        moveRider({0, 1, 40});
        steps(2);
        const double entered = engine.time().time;
        EXPECT_TRUE(truck.enabled());
        moveRider({0, 1, 0});
        runUntil(entered + 5);
        // Five seconds at 10 units a second lead from 100 to 150; the tolerance covers the steps
        // between entering and reading the clock.
        EXPECT_NEAR(at(truck).z, 150.0f, 1.0f);
        // Coming through again while it drives changes nothing.
        moveRider({0, 1, 40});
        steps(2);
        moveRider({0, 1, 0});
        // The second entry came about halfway. Had it restarted the ten seconds, the truck would
        // still be driving at 10.1.
        runUntil(entered + 9.9);
        EXPECT_TRUE(truck.enabled());
        runUntil(entered + 10.1);
        EXPECT_FALSE(truck.enabled());
        EXPECT_EQ(at(truck), glm::vec3(0, 0, 100));
        // A further second shows that the truck stays parked until the rider comes again.
        runFor(1);
        EXPECT_EQ(at(truck), glm::vec3(0, 0, 100));
    }
}

}  // namespace
}  // namespace lr::test
