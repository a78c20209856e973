/*
 * Rides levels from start to end on the real scene: a clean finish, a crash with a paid continue,
 * a crash without keys, pausing, followers of the rider, and a level opened from text. Most tests
 * start the run at once with go(), place boxes ahead of the rider and let virtual time pass before
 * reading the rider, the store and the pages. Waiting times are worked out from a running speed of
 * 35 units a second, so a change of speed means working them out again.
 */
#include "content/level/level_course.h"
#include "editor/level_run_record.h"
#include "editor/plyer_m_stright.h"
#include "editor/smooth_follow_cs.h"
#include "editor/straight_autopilot.h"
#include "game/placed_pieces.h"
#include "game/saved_keys.h"
#include "levels/level_parser.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "presentation/gui_play_area.h"
#include "presentation/level_end_panel.h"
#include "runner/booster.h"
#include "runner/coinsvisiblecheck.h"
#include "runner/try_again.h"
#include "tests/editor/level_ride_fixture.h"

namespace lr::test {
namespace {

using Rider = PlyerMStright;

/// A small built level: coins to take, a bar in the right lane, a crate in the left one; the
/// centre lane rides straight through to the first finish marker.
void buildSmallLevel(LevelRideTest& t) {
    // Coins stand 40, 50, 60, 70 and 80 ahead in the centre lane, as triggers that do not block
    // the way.
    for (int i = 0; i < 5; ++i) t.place("Coin", "Coin", 40.0f + 10.0f * i, true, 0, {1, 1, 1});
    // place() puts the bar in the centre lane; the position set afterwards replaces that with the
    // right lane at x 6.5 and a fixed z of 100. The bar is 4 wide, so it spans 4.5 to 8.5 and
    // leaves the centre free. The crate below mirrors it on the left.
    t.place("Bar", "SlideObstacle", 90, false, Rider::kPassableLayer)
        .transform()
        .setPosition({6.5f, 3, 100});
    t.place("Crate", "Obstacle", 120, false, Rider::kObstacleLayer)
        .transform()
        .setPosition({-6.5f, 3, 130});
}

TEST_F(LevelRideTest, TheRiderRidesASmallBuiltLevelToTheFinish) {
    // Loading left the finish at the last marker, so it is brought back to the first one here.
    finishAt(0);
    buildSmallLevel(*this);
    store().setInt(SavedKeys::CoinsKey, 10);
    // The 3 s wait before the run, the ride at 35 a second, and a second to spare. A finish at z
    // 350 would give 3 + 10 + 1 = 14 s. go() is not called, so the wait is part of the test.
    seconds(3 + level_course::endpoint(0).z / 35 + 1);
    Rider& r = rider();
    EXPECT_TRUE(r.finished);
    EXPECT_FALSE(r.Iscrashed);
    EXPECT_TRUE(LevelRunRecord::last().finished);
    EXPECT_EQ(Gui_PlayArea::gui->Coins, 5);
    // 10 coins saved before the ride and 5 taken on the way make 15.
    EXPECT_EQ(store().getInt(SavedKeys::CoinsKey, 0), 15) << "the level's coins are banked";
    const GameObject* panel = engine->find("LevelComplete");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    const LevelEndPanel* shown = panel->getComponent<LevelEndPanel>();
    EXPECT_EQ(shown->coins, 5);
    EXPECT_GT(shown->distance, 15);
    // The store starts without a best distance, so this ride sets it.
    EXPECT_EQ(shown->best, shown->distance);
    EXPECT_EQ(store().getInt(SavedKeys::BestDistanceKey, 0), shown->distance) << "a first best";
    const float z = r.bodyPosition().z;
    seconds(1);
    EXPECT_NEAR(r.bodyPosition().z - z, 5, 1.5f) << "it rolls out at 5 a second";
}

TEST_F(LevelRideTest, ACrashOffersTheKeyAndTheContinueRidesOnToTheFinish) {
    go();
    seconds(0.5);
    finishAt(0);
    // The crate is 4 deep, so its front is 58 ahead and is met after about 1.7 s. That leaves some
    // 1.3 s of the 3 s below, enough for the offer that comes a second later.
    place("Crate", "Obstacle", 60, false, Rider::kObstacleLayer, {4, 6, 4});
    seconds(3);
    Rider& r = rider();
    ASSERT_TRUE(r.Iscrashed);
    EXPECT_TRUE(r.showKeyPop) << "the offer comes a second after the crash";
    // Copied before the continue, as the rider's own value may change once it rides on.
    const glm::vec3 ground = r.PositionGrnd;
    EXPECT_FALSE(pressButton(Gui_PlayArea::kPauseCaption)) << "no pause button after a crash";
    ASSERT_TRUE(pressButton(Gui_PlayArea::kContinueCaption));
    EXPECT_EQ(store().getInt(SavedKeys::KeysKey, 0), 2);
    EXPECT_FALSE(r.showKeyPop);
    EXPECT_TRUE(r.shortShield);
    // The continue put it 50 behind and 10 above its last ground point; it has fallen a little
    // in the frame since.
    const glm::vec3 p = r.bodyPosition();
    EXPECT_NEAR(p.z, ground.z - 50, 1.5f);
    EXPECT_NEAR(p.y, ground.y + 10, 1.0f);
    EXPECT_EQ(p.x, 0);
    // At 35 a second, 3 s cover about 105 units, which makes up the 50 lost and passes the crate
    // while the 5 s shield still lasts.
    seconds(3);
    EXPECT_FALSE(r.Iscrashed) << "the short shield carries it through the crate";
    EXPECT_FALSE(r.collidesWith(Rider::kObstacleLayer));
    // With the 3 s above this is 5.5 s since the continue, just beyond the shield's 5 s.
    seconds(2.5);
    EXPECT_FALSE(r.shortShield) << "protected for 5 s";
    EXPECT_TRUE(r.collidesWith(Rider::kObstacleLayer));
    // Time enough for the whole course from its start, so it suffices from wherever the rider is
    // now.
    seconds(level_course::endpoint(0).z / 35);
    EXPECT_TRUE(r.finished);
}

TEST_F(LevelRideTest, WithNoKeysLeftTheOfferRunsOutIntoTheTryAgainPage) {
    // Zero has to be stored outright, because a missing value is not the same as having no keys.
    store().setInt(SavedKeys::KeysKey, 0);
    // A best of 1 is beaten by a short ride, so the page has a new best to store.
    store().setInt(SavedKeys::BestDistanceKey, 1);
    go();
    seconds(1.5);
    place("Crate", "Obstacle", 10, false, Rider::kObstacleLayer);
    // Set by hand because no coins are placed; the 4 must turn up in the store once the page has
    // banked them.
    Gui_PlayArea::gui->Coins = 4;
    seconds(2);
    Rider& r = rider();
    ASSERT_TRUE(r.showKeyPop);
    ASSERT_TRUE(pressButton(Gui_PlayArea::kContinueCaption));
    EXPECT_TRUE(r.showKeyPop) << "without keys the press only lets the game run";
    const GameObject* page = engine->find("TryAgain");
    EXPECT_EQ(page, nullptr) << "the page waits for the offer to run out";
    seconds(7);
    // Looked up again, because the earlier search ran before the page existed.
    page = engine->find("TryAgain");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Rider::gototry);
    EXPECT_EQ(store().getInt(SavedKeys::CoinsKey, 0), 4) << "the page banks the run's coins";
    const TryAgain* tryAgain = page->getComponent<TryAgain>();
    EXPECT_GT(tryAgain->thisDistance, 1);
    EXPECT_EQ(store().getInt(SavedKeys::BestDistanceKey, 0), tryAgain->thisDistance)
        << "a beaten best distance is stored";
}

TEST_F(LevelRideTest, ThePauseButtonFreezesTheRideAndThePauseScreenResumesIt) {
    go();
    seconds(0.5);
    ASSERT_TRUE(pressButton(Gui_PlayArea::kPauseCaption));
    EXPECT_EQ(engine->timeScale(), 0);
    EXPECT_TRUE(Gui_PlayArea::gamePause);
    const float z = rider().bodyPosition().z;
    seconds(1);
    // Exact equality is meant: at time scale 0 the engine still runs frames, but the rider must
    // not move at all.
    EXPECT_EQ(rider().bodyPosition().z, z);
    ASSERT_TRUE(pressButton("RESUME"));
    EXPECT_EQ(engine->timeScale(), 1);
    seconds(0.5);
    // Half a second at 35 a second is 17.5 units, so 10 leaves room for a slow start.
    EXPECT_GT(rider().bodyPosition().z, z + 10);
}

TEST_F(LevelRideTest, ThePauseKeyPausesAndResumesAndAnUnpluggedControllerPauses) {
    go();
    seconds(0.5);
    // Held and released for 0.05 s each, so every press is a fresh one and the key is up before
    // the next follows.
    const auto press = [&](Key key) {
        input().injectKey(key, true);
        seconds(0.05);
        input().injectKey(key, false);
        seconds(0.05);
    };
    press(Key::P);
    EXPECT_EQ(engine->timeScale(), 0);
    EXPECT_TRUE(engine->find("pauseScreen")->activeSelf());
    press(Key::PadStart);
    EXPECT_EQ(engine->timeScale(), 1) << "a controller's Start resumes";
    // The ride is running again at this point, as the check above shows, so the pause that follows
    // comes from the controller change.
    input().injectControllerChange(false, 0);
    seconds(0.05);
    EXPECT_EQ(engine->timeScale(), 0) << "the ride waits for the player who lost the pad";
}

TEST_F(LevelRideTest, CourseFollowersWatchTheStraightRiderNotAnyObjectTaggedPlayer) {
    GameObject& decoy = engine->createObject("EndlessRider");
    decoy.setTag("Player");
    // A follower that picked its rider by tag would measure from z 5000, far beyond the row at
    // 200.
    decoy.transform().setPosition({0, 0, 5000});
    GameObject& row = engine->createObject("Row");
    row.transform().setPosition({0, 1, 200});
    GameObject& coin = engine->createObject("Coin");
    coin.transform().setParent(&row.transform(), false);
    // Switched off before the check is added, so if it were on after the second, the check would
    // have done it.
    coin.setActive(false);
    row.addComponent<coinsVisibleCheck>();
    seconds(1);
    EXPECT_FALSE(coin.activeSelf()) << "a rider far ahead tagged Player is not the one followed";

    go();
    seconds(0.3);
    // The rocket and the crate share one spot and one size, so they overlap from the start. The
    // kinematic body keeps gravity from pulling the rocket away.
    GameObject& rocket = place("Rocket", "Untagged", 30, true, 0, {2, 2, 2});
    rocket.addComponent<Rigidbody>().setIsKinematic(true);
    rocket.addComponent<Booster>();
    place("Crate", "Obstacle", 30, true, Rider::kObstacleLayer, {2, 2, 2});
    frames(3);
    EXPECT_EQ(rider().PlayerVelocity, 0) << "a booster in an obstacle stops the rider's run";
}

}  // namespace
}  // namespace lr::test

namespace lr::test {
namespace {

// Every piece of the table, in a line the straight-track autopilot can ride: what is ridden on
// and rolled under in the middle, what crashes (and the loop, which a rider that never turns
// cannot go round) beside the lanes.
std::string everyPieceLevel() {
    // Each entry is a piece's name and its x. The outer lanes lie at 6.5 on either side, so pieces
    // at 13 to 16 stand clear of them. "savePoint" and "SavePoint" are separate entries that
    // differ in case.
    const std::pair<const char*, int> pieces[] = {
        {"BoxSmallThin", 0},   {"Ramp", 0},          {"One4CircleSmall", 0}, {"SmallCone", 0},
        {"BoxAngle", 0},       {"savePoint", -13},   {"Curve90", 13},        {"HalfCircle", 0},
        {"One4Circle", 0},     {"InsideCurve", -14}, {"BoxSmallThick", 13},  {"HalfRamp", 0},
        {"BoxBiglThick", -14}, {"BigCone", 13},      {"CurveConeSmall", 0},  {"CurveConeLong", -14},
        {"CircleRotater", 14}, {"circle", -16},      {"SavePoint", 0},       {"bomb", 13},
        {"Dynamite", -13},     {"rocket", 0},        {"Booster", 0},
    };
    std::string text = "<levels skyno='2_5'>";
    // Pieces stand 60 apart: the first at z 60, the last of the 23 at 23 * 60 = 1380.
    int z = 60;
    for (const auto& [name, x] : pieces) {
        text += "<el name='" + std::string(name) + "' xx='" + std::to_string(x) +
                "' yy='0' rotz='0' zz='" + std::to_string(z) + "' />";
        z += 60;
    }
    return text + "</levels>";
}

TEST_F(LevelRideTest, ALevelTextOpensThroughLoadingAndTheAutopilotRidesEveryPieceToTheFinish) {
    ASSERT_NE(LevelParser::mee, nullptr) << "LevelPlay makes the level store";
    ASSERT_TRUE(LevelParser::mee->openLevelText("777", everyPieceLevel()));
    // "LevelPlay" is already running when the text is opened, so waiting for it alone would
    // succeed at once, in the old scene. Seeing "Loading" first proves that the change took place.
    ASSERT_TRUE(waitForScene("Loading"));
    ASSERT_TRUE(waitForScene("LevelPlay"));
    frames(2);
    // Held by reference, so the loop below sees the finished flag change during the ride.
    const LevelRunRecord& record = LevelRunRecord::last();
    EXPECT_EQ(record.name, "777");
    // One for each entry in the table above; adding a piece there means raising both counts.
    EXPECT_EQ(record.spawned, 23);
    EXPECT_EQ(PlacedPieces::allobjs.size(), 23u);
    const GameObject* finish = engine->find("LevelComplete_End");
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->transform().position(), level_course::endpoint(5)) << "skyno 2_5";
    engine->createObject("Autopilot").addComponent<StraightAutopilot>().continueCaption =
        Gui_PlayArea::kContinueCaption;
    // Stops as soon as the finish is recorded. The last piece is about 1380 / 35 = 39 s away, so
    // 80 s leaves ample time for slower stretches.
    for (int s = 0; s < 80 && !record.finished; ++s) seconds(1);
    EXPECT_TRUE(record.finished) << "stopped at z " << rider().bodyPosition().z;
}

}  // namespace
}  // namespace lr::test
