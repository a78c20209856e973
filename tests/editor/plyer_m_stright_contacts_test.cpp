/*
 * Checks what the rider does on touching one box, with a table of cases that give the box's name,
 * tag and kind and the outcome expected. One test runs through the table, loading the scene afresh
 * for each row, riding into the box and calling the row's check. Two further tests cover the swipe
 * threshold and the weaker jump while rising. Saved values outlive a scene load, so the loops set
 * them again before each run.
 */
#include <functional>

#include "editor/plyer_m_stright.h"
#include "game/saved_keys.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "presentation/gui_play_area.h"
#include "tests/editor/level_ride_fixture.h"

namespace lr::test {
namespace {

using Rider = PlyerMStright;

// An empty before means that nothing is prepared. The object handed to check may have been
// destroyed by the contact, so rows that expect this search for it by name instead.
struct Case {
    const char* label;
    const char* name;
    const char* tag;
    bool trigger;
    std::function<void(Rider&)> before;
    std::function<void(LevelRideTest&, Rider&, GameObject*)> check;
};

int coins() {
    // -1 when there is no play area, so a check for 0 coins cannot pass merely because the counter
    // is absent.
    return Gui_PlayArea::gui ? Gui_PlayArea::gui->Coins : -1;
}

void crashed(LevelRideTest&, Rider& r, GameObject*) {
    EXPECT_TRUE(r.Iscrashed);
}
void notCrashed(LevelRideTest&, Rider& r, GameObject*) {
    EXPECT_FALSE(r.Iscrashed);
}
// Covers the effects a loosely matched tag or name would have: a crash, a coin, the finish, the
// shield or a key.
void nothingTaken(LevelRideTest& t, Rider& r, GameObject*) {
    EXPECT_FALSE(r.Iscrashed);
    EXPECT_EQ(coins(), 0);
    EXPECT_FALSE(r.finished);
    EXPECT_FALSE(r.shield);
    EXPECT_EQ(t.store().getInt(SavedKeys::KeysKey, 0), SavedKeys::kKeysWhenMissing);
}
void roll(Rider& r) {
    r.Roll();
}
void doubleCoins(Rider& r) {
    r.Isdoublecoins = true;
}

// Each row rides the centre lane into one box; the near misses ("Obstacle2", "Coins",
// "levelCompTrigger", the "Shield" tag met as a trigger) catch loose matching.
const Case kCases[] = {
    {"trigger coin",
     "Coin",
     "Coin",
     true,
     {},
     [](LevelRideTest&, Rider&, GameObject* o) {
         // Together with the two rows below this fixes the rule: double coins count for a trigger
         // coin, 2 instead of 1, but not for a solid one.
         EXPECT_EQ(coins(), 1);
         EXPECT_FALSE(o->activeSelf()) << "a taken coin goes out";
     }},
    {"trigger coin under double coins", "Coin", "Coin", true, doubleCoins,
     [](LevelRideTest&, Rider&, GameObject*) { EXPECT_EQ(coins(), 2); }},
    {"solid coin under double coins", "Coin", "Coin", false, doubleCoins,
     [](LevelRideTest&, Rider&, GameObject*) { EXPECT_EQ(coins(), 1); }},
    {"near miss: Coins", "Coin", "Coins", true, {}, nothingTaken},
    {"trigger obstacle", "Crate", "Obstacle", true, {}, crashed},
    {"solid obstacle", "Crate", "Obstacle", false, {}, crashed},
    {"near miss: Obstacle2", "Crate", "Obstacle2", false, {}, nothingTaken},
    {"trigger bar, running", "Bar", "SlideObstacle", true, {}, crashed},
    {"trigger bar, rolling", "Bar", "SlideObstacle", true, roll, notCrashed},
    {"solid bar, running", "Bar", "SlideObstacle", false, {}, crashed},
    {"solid bar, rolling", "Bar", "SlideObstacle", false, roll, notCrashed},
    {"ramp",
     "Slope",
     "Ramp",
     true,
     {},
     [](LevelRideTest&, Rider& r, GameObject*) { EXPECT_EQ(r.PlayerVelocity, 30); }},
    {"inside curve",
     "InsideCurve",
     "Ground",
     false,
     {},
     [](LevelRideTest&, Rider& r, GameObject*) { EXPECT_EQ(r.PlayerVelocity, 50); }},
    {"finish",
     "LevelCompTrigger",
     "Untagged",
     true,
     {},
     [](LevelRideTest&, Rider& r, GameObject*) {
         EXPECT_TRUE(r.finished);
         EXPECT_TRUE(r.StopRun);
         // The finish slows the rider to a roll rather than halting it, though StopRun is set.
         EXPECT_EQ(r.PlayerVelocity, 5);
     }},
    {"near miss: levelCompTrigger", "levelCompTrigger", "Untagged", true, {}, nothingTaken},
    {"trigger key",
     "Key",
     "Key",
     true,
     {},
     [](LevelRideTest& t, Rider&, GameObject* o) {
         EXPECT_EQ(t.store().getInt(SavedKeys::KeysKey, 0), 4);
         // A trigger key is not destroyed but set more than 50 behind the rider, so the object can
         // still be read here.
         EXPECT_LT(o->transform().position().z, t.rider().bodyPosition().z - 50) << "moved away";
     }},
    {"solid key",
     "Key",
     "Key",
     false,
     {},
     [](LevelRideTest& t, Rider&, GameObject*) {
         EXPECT_EQ(t.store().getInt(SavedKeys::KeysKey, 0), 4);
         // Searched by name, because the pointer to a destroyed object must not be used.
         EXPECT_EQ(t.engine->find("Key"), nullptr) << "a solid key is destroyed";
     }},
    {"candy",
     "Candy",
     "splCandie",
     true,
     {},
     [](LevelRideTest& t, Rider&, GameObject*) {
         EXPECT_EQ(t.store().getInt(SavedKeys::CandiesKey, 0), 1);
     }},
    {"shield by name, as a trigger: the flag only",
     "Shield",
     "Untagged",
     true,
     {},
     [](LevelRideTest&, Rider& r, GameObject*) {
         EXPECT_TRUE(r.shield);
         // The name sets the flag but leaves obstacles solid; the solid shield further down also
         // switches off collisions with both layers.
         EXPECT_TRUE(r.collidesWith(Rider::kObstacleLayer));
     }},
    {"near miss: the Shield tag met as a trigger", "Bubble", "Shield", true, {}, nothingTaken},
    {"solid shield",
     "Bubble",
     "Shield",
     false,
     {},
     [](LevelRideTest& t, Rider& r, GameObject*) {
         EXPECT_TRUE(r.shield);
         EXPECT_FALSE(r.collidesWith(Rider::kObstacleLayer));
         EXPECT_FALSE(r.collidesWith(Rider::kPassableLayer));
         EXPECT_EQ(t.engine->find("Bubble"), nullptr);
     }},
    {"solid magic box",
     "Box",
     "MagicBox",
     false,
     {},
     [](LevelRideTest&, Rider& r, GameObject*) {
         // The box gives the same passage through obstacles as a shield, but reports it through
         // its own flag.
         EXPECT_TRUE(r.bonusLevel);
         EXPECT_FALSE(r.collidesWith(Rider::kObstacleLayer));
     }},
    {"magnet",
     "Magnet",
     "Magnet",
     true,
     {},
     [](LevelRideTest&, Rider&, GameObject*) { EXPECT_TRUE(Rider::magnetEnabled); }},
    {"booster",
     "Rocket",
     "Booster",
     true,
     {},
     [](LevelRideTest&, Rider& r, GameObject*) {
         EXPECT_TRUE(r.Isbooster);
         // The reverse of what one might expect: the booster passes the passable layer, while
         // obstacles still stop it.
         EXPECT_FALSE(r.collidesWith(Rider::kPassableLayer));
         EXPECT_TRUE(r.collidesWith(Rider::kObstacleLayer));
     }},
    {"two rules on one contact: a key named Shield",
     "Shield",
     "Key",
     true,
     {},
     [](LevelRideTest& t, Rider& r, GameObject*) {
         // The name rule and the tag rule both apply to one contact, so the first match must not
         // end the search.
         EXPECT_TRUE(r.shield);
         EXPECT_EQ(t.store().getInt(SavedKeys::KeysKey, 0), 4);
     }},
};

TEST_F(LevelRideTest, ContactRulesMatchTagsAndNamesExactlyInTheirOrder) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        load();
        // Set to the starting count for every row, so that one key taken makes 4 whatever earlier
        // rows have saved.
        store().setInt(SavedKeys::KeysKey, SavedKeys::kKeysWhenMissing);
        store().setInt(SavedKeys::CandiesKey, 0);
        go();
        seconds(0.3);
        Rider& r = rider();
        ASSERT_TRUE(r.isGround) << "the rider stands on the scene's ground";
        // Calling an empty std::function would throw, and many rows leave it empty.
        if (c.before) c.before(r);
        // The box is 2 deep, so its front is 7 ahead. At 35 a second the rider covers about 14 in
        // the 0.4 s below, enough to meet it and have the contact handled.
        GameObject& o = place(c.name, c.tag, 8, c.trigger);
        seconds(0.4);
        c.check(*this, rider(), &o);
    }
}

TEST_F(LevelRideTest, ASwipeSteersOnlyPastAThirtiethOfTheScreenWidth) {
    // A thirtieth of 1080 is 36, so 35 px falls short and 37 px steers.
    input().setScreenSize({1080, 1920});
    load();
    go();
    seconds(0.3);
    swipe({35, 0});
    EXPECT_EQ(rider().steeringTarget(), 0) << "35 px on a 1080 px screen is below the threshold";
    swipe({37, 0});
    EXPECT_EQ(rider().steeringTarget(), 6.5f);
    swipe({200, 0});
    EXPECT_EQ(rider().steeringTarget(), 6.5f) << "the right lane is the last";
    // A swipe moves one lane however long it is: 200 px leads from 6.5 to 0, not on to the left
    // lane.
    swipe({-200, 0});
    EXPECT_EQ(rider().steeringTarget(), 0);
    seconds(1);
    EXPECT_NEAR(rider().bodyPosition().x, 0, 0.5f);
}

TEST_F(LevelRideTest, AJumpWhileRisingFastPushesLess) {
    for (const bool rising : {false, true}) {
        SCOPED_TRACE(rising ? "rising" : "standing");
        load();
        store().setInt(SavedKeys::KeysKey, SavedKeys::kKeysWhenMissing);
        store().setInt(SavedKeys::CandiesKey, 0);
        go();
        seconds(0.3);
        Rider& r = rider();
        auto* body = r.riderObject().getComponent<Rigidbody>();
        ASSERT_NE(body, nullptr);
        if (rising) body->setVelocity({0, 10, r.PlayerVelocity});
        // Read after the rising speed has been set, so the difference shows the jump's push and
        // not the 10 given beforehand.
        const float before = body->velocity().y;
        r.Jump();
        frames(2);
        // Mass 20: a push of 35,000 over one 0.02 s step is 35 a second, 18,000 is 18.
        const float gained = body->velocity().y - before;
        // The tolerance of 6 allows for gravity during the two frames, yet keeps the ranges apart:
        // 12 to 24 when rising and 29 to 41 when standing.
        EXPECT_NEAR(gained, rising ? 18 : 35, 6);
    }
}

}  // namespace
}  // namespace lr::test
