/*
 * Checks the objects that are put back or moved ahead once the rider has passed them, so that a
 * course can go on: coin rows, spinning coins and vehicles. Spinning coins and vehicles find the
 * rider only some time after they start, so their tests look just before and just after that
 * moment. Where a draw decides the outcome, the tests accept each allowed result or run enough
 * frames for it to come up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "runner/bonuscoinsvisiblecheck.h"
#include "runner/coinsvisiblecheck.h"
#include "runner/cointrotation.h"
#include "runner/movingobstacle.h"
#include "tests/runner/pickups/pickups_fixture.h"

namespace lr::test {
namespace {

class EditorCourseTest : public PickupsTest {
protected:
    /// A row of three coins, all taken already (hidden).
    template <class Check>
    Check& row(const std::string& name, const glm::vec3& at) {
        GameObject& r = engine.createObject(name);
        r.transform().setPosition(at);
        for (int i = 0; i < 3; ++i) {
            GameObject& coin = engine.createObject("Coin");
            coin.transform().setParent(&r.transform(), false);
            coin.transform().setLocalPosition({0, 0, 5.0f * static_cast<float>(i)});
            coin.setActive(false);
        }
        // Added last, so the coins are already children, and hidden, when the check first runs.
        return r.addComponent<Check>();
    }

    // Takes the base type, so plain and bonus rows are counted alike. Only active children count:
    // a full row gives 3 and a taken one 0.
    static int shown(const coinsVisibleCheck& check) {
        const auto& coins = check.transform().children();
        return static_cast<int>(std::count_if(
            coins.begin(), coins.end(), [](Transform* c) { return c->gameObject().activeSelf(); }));
    }

    GameObject& vehicle(const glm::vec3& at) {
        GameObject& v = box("Car", "Untagged", at, {3, 2, 5});
        // Gravity is off so that the car keeps its height of 1, and a change in y can then only
        // come from a reset or a collision.
        body(v, false).setUseGravity(false);
        v.addComponent<MovingObstacle>();
        return v;
    }
};

TEST_F(EditorCourseTest, PassedCoinRowsAreRefilledOnlyOnADrawOfOne) {
    // Several rows, so that some draw 0 at first whatever the seed gives.
    std::vector<coinsVisibleCheck*> rows;
    for (int i = 0; i < 6; ++i) {
        rows.push_back(&row<coinsVisibleCheck>("Row", {static_cast<float>(i), 3, 0}));
    }
    coinsVisibleCheck& bonus = row<bonusCoinsVisibleCheck>("Bonusrow", {-2, 3, 0});
    // With the rows at z 0, a rider at 140 is still too near for a refill, and one at 160 is far
    // enough.
    moveRider({0, 1, 140});
    runFor(1);
    for (const coinsVisibleCheck* r : rows) EXPECT_EQ(shown(*r), 0) << "refilled too early";
    EXPECT_EQ(shown(bonus), 0);

    moveRider({0, 1, 160});
    int waited = 0;  // row-frames on which a passed row drew 0 and stayed empty
    for (int frame = 0; frame < 60; ++frame) {
        engine.frame(Engine::kVirtualFrame);
        for (const coinsVisibleCheck* r : rows) {
            const glm::vec3 p = r->transform().position();
            // A row may be in one of two states only: empty and still at z 0, or holding all three
            // coins at height 7 and z 700. A row refilled in part, or filled before it was moved,
            // fails here.
            if (shown(*r) == 0) {
                ++waited;
                EXPECT_EQ(p.z, 0.0f) << "a draw of 0 moved the row";
            } else {
                EXPECT_EQ(shown(*r), 3);
                EXPECT_EQ(p, glm::vec3(p.x, 7, 700));
            }
        }
    }
    EXPECT_GT(waited, 0) << "every row refilled at once: the draw is not looked at";
    // A row that drew 0 gets another draw later, so within sixty frames all six have been
    // refilled.
    for (const coinsVisibleCheck* r : rows) EXPECT_EQ(shown(*r), 3);
    EXPECT_EQ(shown(bonus), 3);
    EXPECT_EQ(bonus.transform().position(), glm::vec3(-2, 3, 0)) << "the bonus row stays put";
}

TEST_F(EditorCourseTest, SpinningCoinTurnsItsOwnStepComesBackWhenLostAndAfterATouch) {
    GameObject& falling = box("Fallingcoin", "Coin", {30, 0, 50}, glm::vec3(1), true);
    body(falling, false);
    cointRotation& spin = falling.addComponent<cointRotation>();
    engine.frame(Engine::kVirtualFrame);
    const double started = engine.time().time;
    EXPECT_GE(spin.spinStep, 1.2f);
    EXPECT_LT(spin.spinStep, 1.6f);
    // Ten steps of 1.2 to 1.6 degrees add up to less than 16, so the two angles can be subtracted
    // without passing a full turn.
    const float before = falling.transform().localEulerAngles().x;
    for (int i = 0; i < 10; ++i) engine.frame(Engine::kVirtualFrame);
    EXPECT_NEAR(falling.transform().localEulerAngles().x - before, 10 * spin.spinStep, 1e-2f);

    runUntil(started + 1.9);
    EXPECT_LT(falling.transform().position().y, -30.0f) << "put back before it knew the rider";
    // The coin starts to fall again as soon as it is put back, so the highest point is tracked
    // frame by frame; one reading at the end could miss the return.
    float highest = -1e9f;
    while (engine.time().time < started + 2.2) {
        engine.frame(Engine::kVirtualFrame);
        highest = std::max(highest, falling.transform().position().y);
    }
    EXPECT_GT(highest, 30.0f) << "a lost coin goes back up to 35";

    GameObject& coin = box("Coin", "Coin", {0, 1, 40}, glm::vec3(1), true);
    coin.addComponent<cointRotation>();
    engine.frame(Engine::kVirtualFrame);
    moveRider({0, 1, 40});
    steps(2);
    const double touched = engine.time().time;
    // The rider leaves before the coin returns, so no second touch comes into play.
    moveRider({0, 1, 0});
    coin.transform().setPosition({5, 5, 45});  // knocked about in the meantime
    runUntil(touched + 1.9);
    EXPECT_EQ(coin.transform().position(), glm::vec3(5, 5, 45));
    runUntil(touched + 2.1);
    // Two seconds after the touch the coin is back where it was created, not where it was left.
    EXPECT_EQ(coin.transform().position(), glm::vec3(0, 1, 40));
}

TEST_F(EditorCourseTest, VehicleThatTheRiderPassedComesBackAheadOnceTheRiderIsKnown) {
    GameObject& car = vehicle({6, 1, 100});
    moveRider({0, 1, 200});
    runFor(0.9);
    EXPECT_EQ(car.transform().position(), glm::vec3(6, 1, 100)) << "moved before it knew the rider";
    runFor(0.2);
    const glm::vec3 p = car.transform().position();
    EXPECT_EQ(p.y, MovingObstacle::kResetHeight);
    // With the rider at z 200 the car lands 350 or 550 units ahead of it, and either place is
    // accepted.
    EXPECT_TRUE(p.z == 550.0f || p.z == 750.0f) << p.z;
}

TEST_F(EditorCourseTest, VehicleJumpsPastAnObstacleItSeesAhead) {
    box("Roadblock", "Obstacle", {6, 1, 250}, {6, 4, 4});
    GameObject& car = vehicle({6, 1, 100});
    // The rider is not moved here, so it is the block 150 units ahead that makes the car jump,
    // from z 100 to 800.
    runFor(1.1);
    EXPECT_EQ(car.transform().position(), glm::vec3(6, 35, 800));
}

TEST_F(EditorCourseTest, VehicleHittingAnObstacleHopsOnOnlyFarAheadOfTheRider) {
    struct Case {
        float lead;
        bool hops;
    };
    for (const Case c : {Case{100, false}, Case{500, true}}) {
        SCOPED_TRACE(c.lead);
        GameObject& car = vehicle({6, 1, c.lead});
        // Gets the car past its first second, in which it does not yet act on the rider's
        // position.
        runFor(1.1);
        // Dropped onto its tail, where its look ahead does not see it.
        box("Crate", "Obstacle", {6, 1, c.lead - 2}, {3, 2, 2});
        // The crate spans 3 to 1 units behind the car's centre and the tail ends 2.5 behind it, so
        // the two overlap by 1.5 units and collide at once.
        steps(3);
        const glm::vec3 p = car.transform().position();
        if (c.hops) {
            EXPECT_EQ(p.y, MovingObstacle::kResetHeight);
            EXPECT_GE(p.z, c.lead + 300);
        } else {
            // A car only 100 ahead may be pushed a little by the contact but must not hop, whereas
            // at 500 it lands at z 800 or beyond.
            EXPECT_NEAR(p.z, c.lead, 5.0f);
        }
        // Takes this car out of play before the next case puts its own on the road.
        car.setActive(false);
    }
}

}  // namespace
}  // namespace lr::test
