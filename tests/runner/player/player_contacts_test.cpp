/*
 * Checks what the rider does on contact: coins, pick-ups, save points, obstacles, respawns, look
 * changers and the end of a race. Some tests ride the rider into an object through real physics
 * frames, while others call its contact handlers directly and so need no travel time. Results are
 * read from the rider's own flags, the HUD, the store, the game-over object, the ad log and the
 * outgoing race message. Delayed effects are checked just before and just after the moment they
 * are due.
 */
#include <limits>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "game/match_state.h"
#include "game/run_choice.h"
#include "game/saved_keys.h"
#include "platform/animation/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "runner/leveltarget.h"
#include "runner/player.h"
#include "tests/runner/player/run_fixture.h"

namespace lr::test {
namespace {

// A collision handed to the rider as the physics world would, for rules that need a state
// (booster flight) physics cannot bring about in a short test.
void hit(Player& p, GameObject& other) {
    // Both objects must carry a collider, since the pointers are dereferenced here.
    Collision c(*p.gameObject().getComponent<Collider>(), *other.getComponent<Collider>(), {},
                glm::vec3(0.0f));
    p.onCollisionEnter(c);
}

// Runs the trigger rules at once, with no frame in between, so a test can check the result on its
// next line. The object's position does not matter, which is why tests place such triggers off the
// rider's path.
void touch(Player& p, GameObject& other) {
    p.onTriggerEnter(*other.getComponent<Collider>());
}

// A hidden pick-up stays active and only its drawable is switched off, so activeSelf would not
// tell. Coins differ: they are deactivated as a whole.
bool shown(const GameObject& pickup) {
    return pickup.getComponent<Drawable>()->enabled();
}

// --- Coins ---------------------------------------------------------------------------------

class CoinTest : public RunTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CoinTest, RidingThroughACoinCountsItOnceAndItComesBackAfterThreeSeconds) {
    const bool doubled = GetParam();
    Player& p = spawnRider();
    // The doubling trigger lies at z 6, ahead of the coin at 15, so the rider has passed it before
    // it reaches the coin.
    if (doubled) trigger("Doublecoins", "Double", {0, 1, 6});
    GameObject& coin = trigger("Coin_new", "Untagged", {0, 1, 15});

    // At the first speed (10 a second) the rider reaches the coin in about 1.5 s.
    for (int i = 0; i < 150 && coin.activeSelf(); ++i) frames(1);
    // The loop above ends on the first frame that finds the coin gone. Its limit of 150 frames
    // makes a missed coin fail here and not hang the test.
    ASSERT_FALSE(coin.activeSelf()) << "the rider never reached the coin";
    const int expected = doubled ? 2 : 1;
    EXPECT_EQ(p.Isdoublecoins, doubled);
    EXPECT_EQ(hud->Coinscount, expected);
    EXPECT_EQ(hud->coinsText(), std::to_string(expected));
    EXPECT_EQ(coinText->getComponent<TextMesh>()->text(), std::to_string(expected));

    // The two waits add up to 3.1 s, so the return is pinned between 2.9 and 3.1 s after the
    // pick-up.
    runFor(2.9);
    EXPECT_FALSE(coin.activeSelf());
    runFor(0.2);
    EXPECT_TRUE(coin.activeSelf());
    EXPECT_EQ(hud->Coinscount, expected) << "the coin is behind the rider now";

    // Ridden through again, as when its piece comes round once more, it counts again.
    p.transform().setPosition(kRiderStart + glm::vec3(0, 0, 5));
    for (int i = 0; i < 150 && coin.activeSelf(); ++i) frames(1);
    // Doubling is still on for the second ride, so the count goes from 2 to 4, or from 1 to 2
    // without it.
    EXPECT_EQ(hud->Coinscount, 2 * expected);
}

INSTANTIATE_TEST_SUITE_P(SingleAndDouble, CoinTest, ::testing::Bool());

// --- Trigger rules and their order -------------------------------------------------------------

TEST_F(RunTest, TriggerRulesThatMatchOneObjectAllRunInTheirListedOrder) {
    Player& p = spawnRider();
    // Double (rule 6) runs before the coin (rule 8), so this coin already counts twice.
    GameObject& doubleCoin = trigger("Coin_new", "Double", {30, 1, 0});
    touch(p, doubleCoin);
    // The total proves the order: had the coin rule run first, this coin would have counted once
    // and the HUD would show 1.
    EXPECT_EQ(hud->Coinscount, 2);
    EXPECT_FALSE(doubleCoin.activeSelf());

    // The shield by name and the clone by tag: hidden, switched on, then deactivated.
    GameObject& shieldClone = trigger("Shield", "Clone", {-30, 1, 0});
    // One call has to satisfy both rules. The flag shows that the name rule ran, and the inactive
    // object shows that the tag rule ran as well.
    touch(p, shieldClone);
    EXPECT_TRUE(p.Isshield);
    EXPECT_FALSE(shieldClone.activeSelf());

    // Rules go by exact, case-sensitive names and tags.
    GameObject& nearMiss = trigger("coin_new", "magnet", {60, 1, 0});
    touch(p, nearMiss);
    EXPECT_EQ(hud->Coinscount, 2);
    EXPECT_FALSE(p.magnetEnabled);
    EXPECT_TRUE(nearMiss.activeSelf());
}

TEST_F(RunTest, PickupsHideAndShowAgainTwoSecondsLater) {
    Player& p = spawnRider();
    GameObject& magnet = trigger("Magnetpickup", "Magnet", {30, 1, 0});
    touch(p, magnet);
    EXPECT_TRUE(p.magnetEnabled);
    EXPECT_FALSE(shown(magnet));
    // Still hidden at 1.9 s and back at 2.1 s, which brackets the two-second delay.
    runFor(1.9);
    EXPECT_FALSE(shown(magnet));
    runFor(0.2);
    EXPECT_TRUE(shown(magnet));
}

TEST_F(RunTest, KeyAddsALifeToTheStoredCount) {
    Player& p = spawnRider();
    touch(p, trigger("Keypickup", "Key", {30, 1, 0}));
    // Nothing is stored yet, so the first key counts up from the default for a missing entry. The
    // second key must build on the stored value, or the result would stay at one above the
    // default.
    EXPECT_EQ(store().getInt(SavedKeys::LivesKey), SavedKeys::kLivesWhenMissing + 1);
    touch(p, trigger("Keypickup", "Key", {-30, 1, 0}));
    EXPECT_EQ(store().getInt(SavedKeys::LivesKey), SavedKeys::kLivesWhenMissing + 2);
}

TEST_F(RunTest, SavePointMovesTheRespawnPoint) {
    Player& p = spawnRider();
    // Until a save point is touched, the rider would come back where it started.
    EXPECT_EQ(p.Respawnpoint, kRiderStart);
    touch(p, trigger("Checkpoint", "Savepoint", {0, 1, 300}));
    EXPECT_EQ(p.Respawnpoint, glm::vec3(0, 1, 300));
}

// --- Collision rules and the crash --------------------------------------------------------------

struct CrashCase {
    std::string tag;
    std::string name;
    // Copied to Isbooster before the hit, so the rules see the rider as if it were in flight.
    bool boosting;
    bool crashes;
};

class CrashRuleTest : public RunTest, public ::testing::WithParamInterface<CrashCase> {};

// A boosting rider survives the two obstacle tags but not the crash names, so those rows expect a
// crash even with the booster on. Names and tags must match exactly: "jump_obstacle" and the
// lower-case tag "obstacle" end nothing.
TEST_P(CrashRuleTest, ObstaclesEndTheRunUnlessBoostingButCrashNamesAlwaysDo) {
    const CrashCase& c = GetParam();
    Player& p = spawnRider();
    p.Isbooster = c.boosting;
    hit(p, solid(c.name, c.tag, {30, 1, 0}, glm::vec3(2.0f), Player::kObstacleLayer));
    EXPECT_EQ(p.Iscrashed, c.crashes);
    EXPECT_EQ(gameOver->activeSelf(), c.crashes);
    // A crash freezes game time by setting the scale to 0, and a hit that does no harm must leave
    // it at 1.
    EXPECT_EQ(engine.timeScale(), c.crashes ? 0.0f : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Rules, CrashRuleTest,
                         ::testing::Values(CrashCase{"Obstacle", "Barrier", false, true},
                                           CrashCase{"Obstacle2", "Barrier", false, true},
                                           CrashCase{"Obstacle", "Barrier", true, false},
                                           CrashCase{"Obstacle2", "Barrier", true, false},
                                           CrashCase{"Untagged", "jump_obstacke", true, true},
                                           CrashCase{"Untagged", "slideobstacke", true, true},
                                           CrashCase{"Untagged", "Platformobs", false, true},
                                           CrashCase{"Untagged", "jump_obstacle", false, false},
                                           CrashCase{"obstacle", "Barrier", false, false}));

TEST_F(RunTest, RunningIntoAnObstacleBanksTheCoinsOnceShowsGameOverAndFreezes) {
    // With 40 in the store and 7 collected in the run, one banking gives 47. If each of the two
    // matching rules banked, the total would be 54.
    store().setInt(SavedKeys::CoinsKey, 40);
    Player& p = spawnRider();
    EXPECT_FALSE(gameOver->activeSelf());
    hud->Coinscount = 7;
    // One obstacle as the crash name and by tag: two rules, one crash.
    solid("jump_obstacke", "Obstacle", {0, 1, 12}, {14, 4, 1}, Player::kObstacleLayer);

    for (int i = 0; i < 200 && !p.Iscrashed; ++i) frames(1);
    ASSERT_TRUE(p.Iscrashed) << "the rider never reached the obstacle";
    EXPECT_EQ(store().getInt(SavedKeys::CoinsKey), 47);
    EXPECT_TRUE(gameOver->activeSelf());
    EXPECT_EQ(engine.timeScale(), 0.0f);
    EXPECT_EQ(ads.count("primary.show"), 1);
    EXPECT_EQ(store().getInt(SavedKeys::RunsEndedKey), 1);

    // The run is already over, so this direct call must neither bank, show an ad nor count a run
    // again.
    p.Crash();
    // Unfrozen, these five seconds would carry the rider past the first speed step, due 4 s after
    // its start, and the speed check below would fail.
    runFor(5.0);
    EXPECT_EQ(store().getInt(SavedKeys::CoinsKey), 47) << "a run banks its coins once";
    EXPECT_EQ(ads.count("primary.show"), 1);
    EXPECT_EQ(store().getInt(SavedKeys::RunsEndedKey), 1);
    EXPECT_EQ(p.speed, kFirstSpeed) << "delayed calls hold while the game is frozen";
}

// Regression: banking at 2,147,483,600 coins wrapped the total negative.
TEST_F(RunTest, CoinsBankedNearTheTopOfTheCountStopAtTheTop) {
    // The top of an int is 2,147,483,647, so there is room for 47 more coins. Adding 171 would go
    // 124 past it, and the stored total must stop at the top.
    store().setInt(SavedKeys::CoinsKey, 2'147'483'600);
    Player& p = spawnRider();
    hud->Coinscount = 171;
    solid("jump_obstacke", "Obstacle", {0, 1, 12}, {14, 4, 1}, Player::kObstacleLayer);
    for (int i = 0; i < 200 && !p.Iscrashed; ++i) frames(1);
    ASSERT_TRUE(p.Iscrashed) << "the rider never reached the obstacle";
    EXPECT_EQ(store().getInt(SavedKeys::CoinsKey), std::numeric_limits<int>::max());
}

// Regression: leaving the first of two ground pieces the rider stood on cleared Isgrounded,
// so the next lane change had no hop and the rolling sound stopped on solid ground.
TEST_F(RunTest, RiderStaysGroundedAcrossTheJoinOfTwoGroundPieces) {
    Player& p = spawnRider();
    skipIntro();
    // The rider is set 20 before this z and ridden to 20 past it, so it crosses from one piece to
    // the next while both can be in contact.
    const float join = kGroundTile - 100.0f;
    p.transform().setPosition({0, kRiderStart.y, join - 20.0f});
    // These frames let the contacts settle after the teleport, so the loop below starts from a
    // grounded rider.
    frames(10);
    ASSERT_TRUE(p.Isgrounded);
    while (p.transform().position().z < join + 20.0f) {
        frames(1);
        // Checked on each frame, because a flag lost at the join and regained a moment later would
        // go unseen at the end.
        ASSERT_TRUE(p.Isgrounded) << "at z " << p.transform().position().z;
    }
}

TEST_F(RunTest, LeavingTheGroundAndLandingAgainTrackGroundedAndTheLandingPoint) {
    Player& p = spawnRider();
    frames(5);
    ASSERT_TRUE(p.Isgrounded);
    p.transform().setPosition({0, 30, 50});
    // The flag drops only once physics has seen the contact end, so the lift needs a couple of
    // frames to show.
    frames(2);
    EXPECT_FALSE(p.Isgrounded);
    for (int i = 0; i < 120 && !p.Isgrounded; ++i) frames(1);
    EXPECT_TRUE(p.Isgrounded);
    EXPECT_LT(p.PositionGrnd.y, kRiderStart.y + 0.5f) << "where it landed, not where it left";
    // The rider keeps riding while it falls, so the landing lies beyond the z of 50 it was lifted
    // to.
    EXPECT_GT(p.PositionGrnd.z, 50.0f);
}

// --- Respawn, looks and the race's finish -------------------------------------------------------

TEST_F(RunTest, CamtriggerRespawnsAboveTheLastGroundAtTheSavePointWithTheSpeedBack) {
    Player& p = spawnRider();
    skipIntro();
    touch(p, trigger("Checkpoint", "Savepoint", {0, 1, 300}));
    // The respawn is timed from this moment, and the wait below is worked out from it to stop 0.1
    // s short of the six seconds.
    const double fell = engine.time().time;
    touch(p, trigger("Camtrigger", "Untagged", {100, 1, 0}));
    runFor(fell + 5.9 - engine.time().time);
    // Well past the save point at 300, so finding the rider back near 300 afterwards can only be
    // the respawn.
    ASSERT_GT(p.transform().position().z, 320.0f);
    // Kept before the respawn, whose height is measured from this last landing point and not from
    // the save point.
    const glm::vec3 ground = p.PositionGrnd;
    p.speed = 0;  // as a stop on falling would leave it
    // Stops on the frame that brings the rider back, so the height below is read before it has
    // fallen far from its 15 units.
    for (int i = 0; i < 30 && p.transform().position().z > 310.0f; ++i) frames(1);
    EXPECT_NEAR(p.transform().position().y, ground.y + 15.0f, 0.5f);
    EXPECT_NEAR(p.transform().position().z, 300.0f, 1.0f);
    frames(2);
    EXPECT_FALSE(p.Isstop);
    // The speed was set to 0 above, so the 45 must come from the shared Playervelocity, which kept
    // the value reached in the start sequence.
    EXPECT_EQ(p.speed, Player::Playervelocity);
    EXPECT_EQ(p.speed, 45.0f);
}

// The cameras build on nothing of the rider's: they hear of it only through these hooks.
TEST_F(RunTest, TheRiderTellsItsHooksOfTheOpeningARespawnTheFinishAndTheCrashInOrder) {
    Player& p = spawnRider();
    std::vector<std::string> heard;
    // Starts at a value the rider's ground point does not have here, so the comparison further
    // down fails if the hook is not called.
    glm::vec3 ground{-1.0f};
    p.events.closedIn = [&] { heard.push_back("closedIn"); };
    p.events.upToSpeed = [&] { heard.push_back("upToSpeed"); };
    p.events.respawned = [&](const glm::vec3& at) {
        heard.push_back("respawned");
        ground = at;
    };
    p.events.resumed = [&] { heard.push_back("resumed"); };
    p.events.finished = [&] { heard.push_back("finished"); };
    p.events.crashed = [&] { heard.push_back("crashed"); };

    skipIntro();
    EXPECT_EQ(heard, (std::vector<std::string>{"closedIn", "upToSpeed"}));
    touch(p, trigger("Camtrigger", "Untagged", {100, 1, 0}));
    // Runs just past the six-second delay for the respawn, and the two frames after it give the
    // rider time to resume.
    runFor(6.1);
    frames(2);
    EXPECT_EQ(ground, p.PositionGrnd);
    touch(p, trigger("TheEnd", "Untagged", {100, 1, 0}));
    // Called twice on purpose: the expected list holds a single "crashed".
    p.Crash();
    p.Crash();
    EXPECT_EQ(heard, (std::vector<std::string>{"closedIn", "upToSpeed", "respawned", "resumed",
                                               "finished", "crashed"}));
}

TEST_F(RunTest, LookChangerLendsTheLookNamedByItsTextureForTenSeconds) {
    // Rider number 1 wears look 0, the look that has to return at the end.
    Player& p = spawnRider(1);
    GameObject& changer = solid("Lookchanger", "Changecharacter", {30, 1, 0}, glm::vec3(2.0f));
    auto material = std::make_shared<Material>();
    // The number in the name counts from 1 and the looks from 0, so Character3 lends look 2.
    material->name = "Character3";
    changer.addComponent<MeshRenderer>().setSharedMaterial(material);
    // Set on the board before the change, so the lent look can be seen to take its pose from
    // there.
    p.Boardanim[2]->setInteger("AnimCount", Player::kPoseRun);

    hit(p, changer);
    EXPECT_EQ(p.Charindexvalue, 2);
    EXPECT_FALSE(p.looks[0]->activeSelf());
    EXPECT_TRUE(p.looks[2]->activeSelf());
    EXPECT_EQ(p.anim[2]->getInteger("AnimCount"), Player::kPoseRun) << "the board's pose carries";
    // Just past the ten seconds, when the loan has ended and the first look is back.
    runFor(10.1);
    EXPECT_EQ(p.Charindexvalue, 0);
    EXPECT_TRUE(p.looks[0]->activeSelf());
    EXPECT_FALSE(p.looks[2]->activeSelf());
}

TEST_F(RunTest, RaceRiderStopsAtTheEndOnceAndReportsItsPlace) {
    // Set before the rider is spawned, because it starts differently in a race: stopped, and with
    // the match state at Playing.
    RunChoice::Ismultiplayer = true;
    Player& p = spawnRider();
    EXPECT_EQ(MatchState::MyGameState, GameState::Playing);
    EXPECT_TRUE(p.Isstop) << "a race's rider waits for the countdown";
    p.Isstop = false;  // as the countdown lets it go
    // Long enough for a position message to have gone out.
    runFor(1.5);
    // "sync_" + the position with two decimals + "_" + the lane + "_" + the speed, then the
    // vertical speed and the flight digit (0: on the ground).
    const std::regex sync(
        R"(sync_\(-?\d+\.\d\d, -?\d+\.\d\d, -?\d+\.\d\d\)_1_\d+\.\d\d_-?\d+\.\d\d_0)");
    EXPECT_TRUE(std::regex_match(MatchState::outgoingMessage, sync)) << MatchState::outgoingMessage;

    touch(p, trigger("TheEnd", "Untagged", {100, 1, 0}));
    EXPECT_TRUE(p.Isstop);
    EXPECT_EQ(MatchState::MyGameState, GameState::Finished);
    // The body is still removed a little after the stop, so the check for it waits two frames.
    frames(2);
    EXPECT_EQ(p.gameObject().getComponent<Rigidbody>(), nullptr) << "the body is gone";
    const float stoppedAt = p.transform().position().z;
    runFor(1.0);
    EXPECT_EQ(p.transform().position().z, stoppedAt);
}

TEST_F(RunTest, ARaceFallAndTheRideOnAfterItAreToldAtOnce) {
    RunChoice::Ismultiplayer = true;
    Player& p = spawnRider();
    p.Isstop = false;
    runFor(1.5);
    // Emptied so that what is read after the crash can only come from the crash. No frame runs in
    // between, so the message has to be sent within the call itself.
    MatchState::outgoingMessage.clear();
    p.Crash();
    // The speed is the sync's fourth field: sync_(X, Y, Z)_LANE_SPEED_UP_FLIGHT.
    const auto speedOf = [](const std::string& sync) {
        // Captures only the speed field. Text of another form comes back with a prefix, so a
        // failed check prints the whole message.
        const std::regex form(R"(sync_\([^)]*\)_\d_([-0-9.]+)_[-0-9.]+_\d)");
        std::smatch m;
        return std::regex_match(sync, m, form) ? m[1].str() : "not a sync: " + sync;
    };
    // Standing: the others' copy of the rider must not ride on for the second it lies there.
    EXPECT_EQ(speedOf(MatchState::outgoingMessage), "0.00");
    MatchState::outgoingMessage.clear();
    // Ends 0.05 s after the fall is over, so the message found here must have followed the restart
    // closely.
    runFor(Player::kRaceFallSeconds + 0.05);
    ASSERT_FALSE(p.Isstop);
    // The speed check below would also accept text that is no sync, because that differs from
    // "0.00" too. This line rules out an empty message.
    EXPECT_TRUE(MatchState::outgoingMessage.starts_with("sync_"));
    EXPECT_NE(speedOf(MatchState::outgoingMessage), "0.00") << MatchState::outgoingMessage;
}

}  // namespace
}  // namespace lr::test
