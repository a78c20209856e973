/*
 * Checks the way of a coin caught by the magnet: the collector hides it and counts it, and the
 * pool throws a flying copy that homes in on the rider and then goes back to the pool. Contact
 * needs physics steps, while hiding, double coins and flights end on timers measured from the
 * moment of the catch or throw. A copy is free for reuse exactly when it is inactive, so the pool
 * tests steer it through the length of a flight.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/physics/box_collider.h"
#include "runner/coinspawn.h"
#include "runner/ismagnet.h"
#include "runner/leveltarget.h"
#include "runner/player.h"
#include "runner/poolmanager.h"
#include "tests/runner/pickups/pickups_fixture.h"

namespace lr::test {
namespace {

constexpr const char* kFlyingCoin = "FlyingCoin";

class MagnetTest : public PickupsTest {
protected:
    // Done in the constructor, so the resource is known before a test makes its pool.
    MagnetTest() {
        engine.prefabs().add(kFlyingCoin, [](Engine& e) -> GameObject& {
            GameObject& coin = e.createObject("Flyingcoin");
            coin.addComponent<Coinspawn>();
            return coin;
        });
    }

    Poolmanager& makePool(int count, bool grow = true) {
        Poolmanager& p = engine.createObject("Pool").addComponent<Poolmanager>();
        // The fields must be set before the frame below, since that first frame creates the copies
        // from them.
        p.Poolobject = kFlyingCoin;
        p.Pooledcount = count;
        p.Willgrow = grow;
        engine.frame(Engine::kVirtualFrame);
        return p;
    }

    /// The collector around the rider, on a kinematic body of its own.
    Ismagnet& makeMagnet() {
        // Twelve units wide, so it reaches six to each side of the rider's start; the tests put
        // their coins four units away, well inside.
        GameObject& m = box("Magnet", "Untagged", kRiderStart, glm::vec3(12.0f), true);
        body(m, true);
        return m.addComponent<Ismagnet>();
    }

    GameObject* flyingCoin(Poolmanager& pool, std::size_t i) { return pool.Objects.at(i).get(); }
};

struct CoinCase {
    // Goes into the player's flag before the catch. A coin then counts two instead of one.
    bool doubleCoins;
    int added;
};

class MagnetCatchTest : public MagnetTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(MagnetCatchTest, CaughtCoinCountsHidesForThreeSecondsAndFlies) {
    hud.Coinscount = 5;
    player.Isdoublecoins = GetParam().doubleCoins;
    const int added = GetParam().added;
    Poolmanager& pool = makePool(2);
    makeMagnet();
    GameObject& coin = box("Coin", "Coin", kRiderStart + glm::vec3(0, 0, 4), glm::vec3(1), true);
    steps(2);

    EXPECT_FALSE(coin.activeSelf());
    EXPECT_EQ(hud.Coinscount, 5 + added);
    EXPECT_EQ(hud.coinsText(), std::to_string(5 + added));
    GameObject* flight = flyingCoin(pool, 0);
    ASSERT_TRUE(flight);
    EXPECT_TRUE(flight->activeSelf());
    // The copy is handed the rider's position as its goal.
    EXPECT_EQ(flight->getComponent<Coinspawn>()->Movepos, rider.transform().position());
    // One catch throws one copy, with double coins too; the second stays in the pool.
    EXPECT_FALSE(flyingCoin(pool, 1)->activeSelf());

    const double caught = engine.time().time;
    runUntil(caught + 2.9);
    EXPECT_FALSE(coin.activeSelf());
    EXPECT_EQ(hud.Coinscount, 5 + added);
    // Back after 3 s and still inside the magnet, it is caught again.
    runUntil(caught + 3.1);
    // In the double case the count goes 5, 7, 9, and in the plain one 5, 6, 7. A coin that
    // returned without being caught would leave it at the middle number.
    EXPECT_EQ(hud.Coinscount, 5 + 2 * added);
}

INSTANTIATE_TEST_SUITE_P(Coins, MagnetCatchTest,
                         ::testing::Values(CoinCase{false, 1}, CoinCase{true, 2}),
                         [](const auto& param) {
                             return param.param.doubleCoins ? "DoubleCoins" : "Plain";
                         });

// The collector's delayed calls keep running while the magnet is off, so coins caught just
// before it ends still come back.
TEST_F(MagnetTest, CoinsComeBackAfterTheMagnetIsSwitchedOff) {
    makePool(1);
    Ismagnet& magnet = makeMagnet();
    GameObject& coin = box("Coin", "Coin", kRiderStart + glm::vec3(0, 0, 4), glm::vec3(1), true);
    steps(2);
    ASSERT_FALSE(coin.activeSelf());
    // Switched off right after the catch, with nearly all of the three seconds still to run.
    magnet.gameObject().setActive(false);
    runFor(3.1);
    EXPECT_TRUE(coin.activeSelf());
}

TEST_F(MagnetTest, DoubleCoinsPickUpStartsFifteenSecondsAndASecondOneRestartsThem) {
    makeMagnet();
    GameObject& first =
        box("Double", "Double", kRiderStart + glm::vec3(0, 0, 4), glm::vec3(1), true);
    steps(2);
    EXPECT_TRUE(player.Isdoublecoins);
    const double firstAt = engine.time().time;

    runUntil(firstAt + 10);
    // Only the second pick-up may renew the time, so the first is taken away.
    first.setActive(false);
    box("Double2", "Double", kRiderStart + glm::vec3(0, 0, -4), glm::vec3(1), true);
    steps(2);
    // The first pick-up alone would end at 15 s. The second comes at about 10 s and moves the end
    // to about 25 s, so the flag must hold at 16 and be gone at 25.5.
    runUntil(firstAt + 16);
    EXPECT_TRUE(player.Isdoublecoins) << "the first pick-up's end cut the second one short";
    runUntil(firstAt + 25.5);
    EXPECT_FALSE(player.Isdoublecoins);
}

TEST_F(MagnetTest, FlyingCoinClosesInOnTheRiderAndLandsBackInThePoolAfterThreeQuarters) {
    Poolmanager& pool = makePool(1);
    // The flight starts 60 units from the rider, so the first frame's sixth is 10 units and leaves
    // 50.
    pool.Pos1 = kRiderStart + glm::vec3(0, 0, 60);
    pool.Pos2 = kRiderStart;
    pool.SpawnFlyingCoin();
    GameObject& flight = *flyingCoin(pool, 0);
    const double spawned = engine.time().time;
    ASSERT_TRUE(flight.activeSelf());

    engine.frame(Engine::kVirtualFrame);
    // A sixth of the way in a 1/60 s frame (10 per second, clamped at all of it).
    EXPECT_NEAR(glm::distance(flight.transform().position(), kRiderStart), 50.0f, 1e-3f);
    // Three units aside: a coin that kept to the handed position would end that far from the rider
    // and fail the 0.1 limit.
    moveRider(kRiderStart + glm::vec3(3, 0, 0));
    runUntil(spawned + 0.7);
    EXPECT_TRUE(flight.activeSelf());
    EXPECT_LT(glm::distance(flight.transform().position(), rider.transform().position()), 0.1f)
        << "it follows the rider, not the spot it was handed";
    // A flight lasts 0.75 s, so the copy is still out at 0.7 and back in the pool at 0.76.
    runUntil(spawned + 0.76);
    EXPECT_FALSE(flight.activeSelf());
}

TEST_F(MagnetTest, EarlyDeactivationDropsThePendingEndOfFlight) {
    Poolmanager& pool = makePool(1);
    pool.SpawnFlyingCoin();
    GameObject& flight = *flyingCoin(pool, 0);
    runFor(0.5);
    flight.setActive(false);
    // The pool holds one copy, so this throw takes the same object again. An end left over from
    // the first flight would come 0.25 s into this one, before the check at 0.5.
    pool.SpawnFlyingCoin();
    const double respawned = engine.time().time;
    runUntil(respawned + 0.5);
    EXPECT_TRUE(flight.activeSelf()) << "the first flight's end cut the second one short";
    runUntil(respawned + 0.76);
    EXPECT_FALSE(flight.activeSelf());
}

TEST_F(MagnetTest, PoolReusesItsCopiesAndGrowsOnlyWhenAllowed) {
    Poolmanager& pool = makePool(2);
    // Counted after the pool has made its copies, so that growth shows as a difference.
    const std::size_t objects = engine.objectCount();
    for (int i = 0; i < 10; ++i) {
        pool.SpawnFlyingCoin();
        pool.SpawnFlyingCoin();
        // Longer than a flight's 0.75 s, so both copies are back before the next pair. Twenty
        // throws thus get by with two objects.
        runFor(0.8);
    }
    EXPECT_EQ(engine.objectCount(), objects) << "a pool large enough creates nothing";

    pool.SpawnFlyingCoin();
    pool.SpawnFlyingCoin();
    // Both copies are in the air, so the third throw makes the pool grow to three, and it logs a
    // hint to raise the count.
    pool.SpawnFlyingCoin();
    EXPECT_EQ(pool.Objects.size(), 3u);
    EXPECT_TRUE(engine.log().contains("raise Pooledcount"));

    Poolmanager& fixed = makePool(1, false);
    EXPECT_NE(fixed.GetPooled(), nullptr);
    fixed.SpawnFlyingCoin();
    // With its only copy flying, a pool that may not grow hands out null.
    EXPECT_EQ(fixed.GetPooled(), nullptr);
    fixed.SpawnFlyingCoin();  // nothing to throw: nothing happens
    EXPECT_EQ(fixed.Objects.size(), 1u);
}

TEST_F(MagnetTest, PoolOfAnUnknownResourceSaysSoOnceAndStaysEmpty) {
    Poolmanager& pool = engine.createObject("Pool").addComponent<Poolmanager>();
    pool.Poolobject = "NoSuchCoin";
    pool.Pooledcount = 4;
    engine.frame(Engine::kVirtualFrame);
    pool.SpawnFlyingCoin();
    EXPECT_TRUE(pool.Objects.empty());
    // Four copies were asked for and a throw was tried as well, yet the fault is reported a single
    // time.
    EXPECT_EQ(engine.log().count("NoSuchCoin"), 1u);
    EXPECT_EQ(engine.log().contractErrors(), 1);
    engine.log().clear();
}

}  // namespace
}  // namespace lr::test
