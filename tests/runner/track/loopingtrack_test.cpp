/*
 * Tests how the track lays pieces ahead of the rider, drops pick-ups and sets out a race's course.
 * In a single run two slots leapfrog each other: as the rider nears the slot ahead, the other
 * moves beyond it and receives a piece, first a drawn one from one group, then its twin from the
 * other. build() makes the scene and has to come first; after it a test either moves the rider, so
 * that a frame does the laying, or calls the track's methods directly. In a race the whole course
 * is laid at the start and stays put.
 */
#include "runner/loopingtrack.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/match_state.h"
#include "game/run_choice.h"
#include "game/saved_keys.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "runner/player.h"
#include "tests/runner/player/run_fixture.h"

namespace lr::test {
namespace {

constexpr int kGroupLength = 35;
constexpr float kPiece = 261.0f;
// An unlaid piece has a negative z, so the tests can tell a laid one by z at or above 0.
constexpr float kUnlaid = -10000.0f;  // where the scene keeps pieces before the first lay
// z = -1000 is the farthest forward place that still counts as parked, as the drop tests below
// show.
constexpr glm::vec3 kParked{0, 50, -1000};

// Answers the track's request for another rider look, as the look changer does.
class LookPicker : public Component {
public:
    int asked = 0;
    void PickOtherLook() { ++asked; }
    // Links the method's name to the method, so a call by name reaches it. The table is static: it
    // is built on the first call and shared by all pickers.
    const HandlerTableBase* handlers() const override {
        static const HandlerTable<LookPicker> table(
            {{"PickOtherLook", &LookPicker::PickOtherLook}});
        return &table;
    }
};

// build() fills track, rider and picker, which are null before it. It holds an ASSERT, so it must
// return void, and a failure there leaves build() but not the test that called it.
class TrackTest : public RunTest {
protected:
    /// A track with two groups of 35 pieces, slots with trigger colliders, three parked
    /// pick-ups of each kind, a look changer and two sky coin rows. The single run's rider
    /// comes from the "Player1" prefab; a race's is spawned beside it.
    void build(bool race = false, int chosenRider = 1, int groupLength = kGroupLength) {
        // Both choices are made before the track exists, so it starts with them; in a race the
        // fixture spawns the rider instead of the track.
        RunChoice::Ismultiplayer = race;
        RunChoice::myIndex = chosenRider;
        {
            Engine::BuildScope scope(engine);
            track = &engine.createObject("Track").addComponent<Loopingtrack>();
            track->Point1 = &slot("Point1");
            track->Point2 = &slot("Point2");
            for (int i = 0; i < groupLength; ++i) {
                track->Group1.emplace_back(piece("A", i));
                track->Group2.emplace_back(piece("B", i));
            }
            for (auto* list : {&track->Boosterpwr, &track->Doublepwr, &track->Magnetpwr,
                               &track->Keypwr, &track->Shieldpwr}) {
                for (int i = 0; i < 3; ++i) list->emplace_back(pickupItem());
            }
            GameObject& changer = pickupItem();
            picker = &changer.addComponent<LookPicker>();
            track->Changecharacterobject = changer;
            for (int i = 0; i < 2; ++i)
                track->Topcoinsgroup.emplace_back(engine.createObject("Sky"));
            GameObject& spot = engine.createObject("Playerposition");
            spot.transform().setPosition(kRiderStart);
            track->Playerposition = spot;
        }
        if (race) {
            rider = &spawnRider(chosenRider);
        } else {
            // This frame starts the track, which creates the rider from the prefab; the lookup
            // below needs that object.
            frames(1);
            ASSERT_TRUE(track->Playertoinstantiate);
            rider = track->Playertoinstantiate->getComponent<Player>();
        }
        // The tests place the rider themselves.
        rider->Isstop = true;
        // With Isstop set and the leftover velocity gone, the rider stays where riderTo puts it.
        rider->gameObject().getComponent<Rigidbody>()->setVelocity(glm::vec3(0.0f));
    }

    void riderTo(float z) {
        rider->transform().setPosition({0, kRiderStart.y, z});
        frames(1);
    }

    float z(const Ref<GameObject>& o) const { return o->transform().position().z; }
    float slotZ(int slot) const { return z(slot == 1 ? track->Point1 : track->Point2); }
    bool slotOn(int slot) const {
        const Ref<GameObject>& o = slot == 1 ? track->Point1 : track->Point2;
        return o->getComponent<Collider>()->enabled();
    }

    Loopingtrack* track = nullptr;
    Player* rider = nullptr;
    LookPicker* picker = nullptr;

private:
    GameObject& slot(const std::string& name) {
        GameObject& o = engine.createObject(name);
        BoxCollider& box = o.addComponent<BoxCollider>();
        box.setSize({40, 10, 2});
        box.setIsTrigger(true);
        return o;
    }
    GameObject& piece(const std::string& group, int i) {
        GameObject& o = engine.createObject("Piece" + group + std::to_string(i));
        o.transform().setPosition({0, 0, kUnlaid - static_cast<float>(i)});
        return o;
    }
    GameObject& pickupItem() {
        GameObject& o = engine.createObject("Pickup");
        o.transform().setPosition(kParked);
        // A kinematic body does not fall, so a parked item hangs at y = 50 until a drop releases
        // it.
        o.addComponent<Rigidbody>().setIsKinematic(true);
        return o;
    }
};

TEST_F(TrackTest, SingleRunCreatesTheChosenRiderAtItsPlace) {
    build(false, 2);
    EXPECT_EQ(Player::Mee, rider);
    EXPECT_EQ(rider->Initialcharacter, 2);
    EXPECT_EQ(rider->Charindexvalue, 1) << "looks are counted from 0 once chosen";
    EXPECT_TRUE(rider->looks[1]->activeSelf());
    EXPECT_FALSE(rider->looks[0]->activeSelf());
    EXPECT_EQ(rider->Startz, kRiderStart.z);
}

// --- Laying ------------------------------------------------------------------------------------

TEST_F(TrackTest, LaysEachPieceAndItsTwinWhenTheRiderComesWithin250OfTheSlotAhead) {
    build();
    ASSERT_EQ(track->Themedata.size(), 1u);
    // One draw serves both groups: the same index is used for the piece at 0 and its twin at 261.
    const int first = track->Themedata[0];
    EXPECT_EQ(z(track->Group1[static_cast<std::size_t>(first)]), 0.0f);
    // The rider starts within reach of slot 1: the twin is laid in its first frame.
    EXPECT_EQ(track->Nextslot, 2);
    EXPECT_EQ(z(track->Group2[static_cast<std::size_t>(first)]), kPiece);

    struct Step {
        float riderZ;
        int nextslot;
    };
    // Slot 2 is at 261 (reach from z > 11), then slot 1 at 522 (reach from z > 272).
    for (const Step& s : {Step{10, 2}, Step{12, 1}, Step{271, 1}, Step{273, 2}}) {
        // Traced with the numbers: at 10 nothing changes, 12 passes 261 - 250 = 11 and moves slot
        // 1 on to 522, 271 falls short of 522 - 250 = 272, and 273 moves slot 2 on from 261 to
        // 783.
        riderTo(s.riderZ);
        EXPECT_EQ(track->Nextslot, s.nextslot) << "rider at " << s.riderZ;
        EXPECT_TRUE(slotOn(s.nextslot)) << "the slot ahead listens";
        EXPECT_FALSE(slotOn(3 - s.nextslot)) << "the slot passed does not";
    }
    EXPECT_EQ(slotZ(1), 2 * kPiece);
    EXPECT_EQ(slotZ(2), 3 * kPiece);
    const auto next = static_cast<std::size_t>(track->Nextpiece);
    EXPECT_EQ(z(track->Group1[next]), 2 * kPiece);
    EXPECT_EQ(z(track->Group2[next]), 3 * kPiece);
    EXPECT_NE(track->Nextpiece, first);
}

// Ridden for real, with a booster on the way: every frame the rider is on a laid piece.
TEST_F(TrackTest, RiderNeverRunsOffTheLaidTrack) {
    build();
    rider->Isstop = false;
    const auto onAPiece = [&] {
        const float at = rider->transform().position().z;
        for (const auto* group : {&track->Group1, &track->Group2}) {
            for (const Ref<GameObject>& p : *group) {
                // The range is half open, so a rider exactly on a joint, say at 261, belongs to
                // the later piece alone. A sleeping piece does not count.
                if (z(p) <= at && at < z(p) + kPiece && p->activeInHierarchy()) return true;
            }
        }
        return false;
    };
    bool boosted = false;
    while (engine.time().time < 24.0) {
        frames(1);
        ASSERT_TRUE(onAPiece()) << "off the awake track at z " << rider->transform().position().z;
        // Taken after 10 seconds, the booster ends at about 20, so the last 4 seconds leave time
        // to go back to ordinary pieces and both changes of track are ridden.
        if (!boosted && engine.time().time > 10.0) {
            GameObject& rocket = trigger("Rocket", "Booster", {100, 1, 0});
            rider->onTriggerEnter(*rocket.getComponent<Collider>());
            boosted = true;
        }
    }
    EXPECT_GT(rider->transform().position().z, 1200.0f);
    int boosterPiecesLaid = 0;
    // Indexes 32 to 34 are the booster pieces. An unlaid one still has its negative z, so z above
    // 0 means it was laid.
    for (std::size_t i = 32; i < 35; ++i) {
        if (z(track->Group1[i]) > 0) ++boosterPiecesLaid;
        if (z(track->Group2[i]) > 0) ++boosterPiecesLaid;
    }
    EXPECT_GT(boosterPiecesLaid, 0) << "the flight rides booster pieces";
}

// The count matters because the track takes ordinary pieces from 0 to 31 and booster pieces from
// 32 to 34. Each group is reported on its own.
TEST_F(TrackTest, AGroupThatIsNot35PiecesLongIsALogLine) {
    build(false, 1, 34);
    EXPECT_TRUE(engine.log().contains("Loopingtrack: Group1 holds 34 pieces, not 35"));
    EXPECT_TRUE(engine.log().contains("Loopingtrack: Group2 holds 34 pieces, not 35"));
}

TEST_F(TrackTest, GroupsOf35PiecesSayNothing) {
    build();
    EXPECT_FALSE(engine.log().contains("pieces, not 35"));
}

TEST(AvoidRepeat, ARepeatedDrawGoesToANeighbour) {
    struct Case {
        int drawn, last, laid;
    };
    // A draw that differs from the last piece stays as it is. A repeat goes one down, 31 to 30,
    // except that 0 and 1 both go to 2, so the result is neither negative nor the same piece.
    for (const Case& c : {Case{0, 0, 2}, Case{1, 1, 2}, Case{2, 2, 1}, Case{5, 5, 4},
                          Case{31, 31, 30}, Case{0, 5, 0}, Case{5, 0, 5}}) {
        EXPECT_EQ(Loopingtrack::avoidRepeat(c.drawn, c.last), c.laid)
            << c.drawn << " after " << c.last;
    }
}

TEST_F(TrackTest, LongRunLaysOrdinaryPiecesInTwinsNeverRepeatingAndSpeedsUp) {
    build();
    const float startSpeed = rider->speed;
    for (int pair = 0; pair < 150; ++pair) {
        ASSERT_EQ(track->Nextslot, 2);
        track->LayNextPiece();  // Group1 copy into slot 1
        const auto drawn = static_cast<std::size_t>(track->Nextpiece);
        ASSERT_LT(drawn, 32u) << "only ordinary pieces are drawn";
        EXPECT_EQ(z(track->Group1[drawn]), slotZ(1));
        track->LayNextPiece();  // its twin into slot 2
        EXPECT_EQ(z(track->Group2[drawn]), slotZ(2));
        EXPECT_EQ(slotZ(2), slotZ(1) + kPiece);
        // Only the four pieces laid last are awake: the two in the slots and the two behind.
        int awake = 0;
        for (const auto* group : {&track->Group1, &track->Group2}) {
            for (const Ref<GameObject>& p : *group) awake += p->activeSelf();
        }
        ASSERT_EQ(awake, 4) << "after pair " << pair;
        ASSERT_TRUE(track->Group1[drawn]->activeSelf() && track->Group2[drawn]->activeSelf());
    }
    const std::vector<int>& drawn = track->Themedata;
    // 150 draws here and the one made while the track started.
    ASSERT_EQ(drawn.size(), 151u);
    EXPECT_EQ(std::adjacent_find(drawn.begin(), drawn.end()), drawn.end())
        << "a piece followed itself";
    // The speed rises 0.4 for a pair, not for a piece: 150 pairs add 60. The tolerance allows for
    // rounding in 150 float additions.
    EXPECT_NEAR(rider->speed, startSpeed + 150 * 0.4f, 1e-3f);
    EXPECT_EQ(Player::Playervelocity, rider->speed);
}

TEST_F(TrackTest, ARespawnWakesTheSleepingPieceUnderIt) {
    build();
    // With the two from the start, 14 pieces are laid, up to z = 13 * 261 = 3393. Only the last
    // four are awake, so a piece still lying below 4 * 261 = 1044 has gone to sleep.
    for (int i = 0; i < 12; ++i) track->LayNextPiece();
    GameObject* behind = nullptr;  // laid, then left far behind
    for (const auto* group : {&track->Group1, &track->Group2}) {
        for (const Ref<GameObject>& p : *group) {
            if (z(p) >= 0 && z(p) < 4 * kPiece && !p->activeSelf()) behind = p.get();
        }
    }
    ASSERT_NE(behind, nullptr);
    const float at = behind->transform().position().z + 100;
    rider->PositionGrnd = {0, 1, at};
    rider->Respawnpoint = {0, 1, at};
    // No frame runs after this call, so the call itself has to wake the piece.
    rider->Makecamtriggerfalse();
    EXPECT_TRUE(behind->activeSelf());
}

TEST_F(TrackTest, BoosterFlightCyclesTheBoosterPiecesAndStillSpeedsUp) {
    build();
    const std::vector<int> before = track->Themedata;
    const int last = track->Lastpiece;
    const float startSpeed = rider->speed;
    // Setting the flag alone leaves the speed undoubled and starts no timer, so only the laying
    // changes the speed.
    rider->Isbooster = true;
    std::vector<int> laid;
    for (int i = 0; i < 8; ++i) {
        track->LayNextPiece();
        laid.push_back(track->Nextpiece);
    }
    // Flight pieces run in order and wrap after 34; each lay takes the next one rather than a twin
    // of the last. The speed still counts pairs, so eight lays add 4 * 0.4 = 1.6.
    EXPECT_EQ(laid, (std::vector<int>{32, 33, 34, 32, 33, 34, 32, 33}));
    EXPECT_EQ(track->Themedata, before) << "no ordinary piece is drawn in flight";
    EXPECT_EQ(track->Lastpiece, last);
    EXPECT_NEAR(rider->speed, startSpeed + 4 * 0.4f, 1e-4f);
    EXPECT_EQ(Player::Playervelocity, rider->speed);

    rider->Isbooster = false;
    // An even number of lays leaves slot 2 ahead again, so the next lay begins a pair and draws a
    // new piece.
    ASSERT_EQ(track->Nextslot, 2);
    track->LayNextPiece();
    EXPECT_LT(track->Nextpiece, 32) << "after the flight ordinary pieces come back";
    EXPECT_NE(track->Nextpiece, last);
    EXPECT_EQ(track->Themedata.size(), before.size() + 1);
}

TEST_F(TrackTest, BoosterShowsTheSkyCoinsUntilItEnds) {
    build();
    for (const Ref<GameObject>& row : track->Topcoinsgroup) EXPECT_FALSE(row->activeSelf());
    GameObject& rocket = trigger("Rocket", "Booster", {100, 1, 0});
    rider->onTriggerEnter(*rocket.getComponent<Collider>());
    for (const Ref<GameObject>& row : track->Topcoinsgroup) EXPECT_TRUE(row->activeSelf());
    runFor(10.2);
    for (const Ref<GameObject>& row : track->Topcoinsgroup) EXPECT_FALSE(row->activeSelf());
}

// --- Drops -------------------------------------------------------------------------------------

bool inDropLane(float x) {
    // Exact comparison is enough: no frame runs between a drop and the check, so physics has not
    // moved the item.
    return x == -6.5f || x == 0.0f || x == 6.5f;
}

TEST_F(TrackTest, UpgradeDropsAParkedPickupAsFarAheadAsItsStoredLevelSays) {
    build();
    // The track's own lists and calls, reached through the track built for this test.
    struct Kind {
        std::string_view key;
        const std::vector<Ref<GameObject>>& items;
        void (*drop)(Loopingtrack&);
        std::array<float, 5> ahead;  // by level 1..5
    };
    Loopingtrack& t = *track;
    const std::vector<Kind> kinds{
        {"Magnet1",
         t.Magnetpwr,
         [](Loopingtrack& l) { l.DropMagnet(); },
         {650, 550, 450, 350, 250}},
        {"Double1",
         t.Doublepwr,
         [](Loopingtrack& l) { l.DropDouble(); },
         {610, 510, 410, 310, 210}},
        {"Shield1",
         t.Shieldpwr,
         [](Loopingtrack& l) { l.DropShield(); },
         {620, 520, 420, 320, 220}},
        {"Key1", t.Keypwr, [](Loopingtrack& l) { l.DropKey(); }, {630, 530, 430, 330, 230}},
        {"Rocket1",
         t.Boosterpwr,
         [](Loopingtrack& l) { l.DropBooster(); },
         {640, 540, 440, 340, 240}},
    };
    const float riderZ = 700;
    for (const Kind& k : kinds) {
        GameObject& item = *k.items[0];
        for (int level = 0; level <= 6; ++level) {
            // The item must be parked again for each level, since a drop takes only a parked one.
            item.transform().setPosition(kParked);
            store().setInt(k.key, level);
            t.Playerdistace = riderZ;
            k.drop(t);
            const glm::vec3 at = item.transform().position();
            if (level < 1 || level > 5) {
                EXPECT_EQ(at, kParked) << k.key << " level " << level << " drops nothing";
                continue;
            }
            // Higher levels drop nearer: with the rider at 700, a magnet goes to 1350 on level 1
            // and to 950 on level 5.
            EXPECT_EQ(at.z, riderZ + k.ahead[static_cast<std::size_t>(level - 1)])
                << k.key << " level " << level;
            EXPECT_EQ(at.y, 30.0f);
            EXPECT_TRUE(inDropLane(at.x)) << at.x;
            EXPECT_FALSE(item.getComponent<Rigidbody>()->isKinematic()) << "it falls in";
        }
    }
}

TEST_F(TrackTest, OnlyAParkedPickupIsDroppedAgain) {
    build();
    store().setInt(SavedKeys::MagnetLevelKey, 5);
    GameObject& magnet = *track->Magnetpwr[0];
    GameObject& spare = *track->Magnetpwr[1];
    struct Case {
        float z;
        bool parked;
    };
    // The limit is -1000: there and farther back counts as parked, while -999.5 is left alone. A
    // parked magnet goes to 100 + 250 = 350.
    for (const Case& c :
         {Case{-1000.0f, true}, Case{-2500.0f, true}, Case{-999.5f, false}, Case{480.0f, false}}) {
        magnet.transform().setPosition({0, 1, c.z});
        track->Playerdistace = 100;
        track->DropMagnet();
        EXPECT_EQ(magnet.transform().position().z, c.parked ? 350.0f : c.z) << "at z " << c.z;
    }
    // When the first magnet was in use, the drop went on to the second one in the list.
    EXPECT_FALSE(spare.getComponent<Rigidbody>()->isKinematic()) << "the parked spare is released";
}

TEST_F(TrackTest, WithEveryLevelAtZeroOnlyTheRandomDropPlacesPickups) {
    build();
    // Each piece length ridden lays one piece; every second lay drops.
    for (int i = 0; i < 20; ++i) riderTo(rider->transform().position().z + kPiece);
    int randomlyDropped = 0;
    // The level drops use the first two items of a list and the random drop the third. The look
    // changer is not counted, as it is in none of these lists.
    for (auto* list : {&track->Boosterpwr, &track->Doublepwr, &track->Magnetpwr, &track->Keypwr,
                       &track->Shieldpwr}) {
        // Parked ones are let fall where they are, so only their place along the track counts.
        EXPECT_EQ((*list)[0]->transform().position().z, kParked.z);
        EXPECT_EQ((*list)[1]->transform().position().z, kParked.z);
        if ((*list)[2]->transform().position().z > 0) ++randomlyDropped;
    }
    EXPECT_GT(randomlyDropped, 0);
}

TEST_F(TrackTest, RandomDropPlacesOneKindAheadInALane) {
    build();
    std::map<std::string, int> seen;
    for (int i = 0; i < 60; ++i) {
        std::vector<std::pair<std::string, GameObject*>> candidates{
            {"D", track->Doublepwr[2].get()}, {"M", track->Magnetpwr[2].get()},
            {"K", track->Keypwr[2].get()},    {"B", track->Boosterpwr[2].get()},
            {"S", track->Shieldpwr[2].get()}, {"C", track->Changecharacterobject.get()}};
        for (auto& [kind, o] : candidates) o->transform().setPosition(kParked);
        track->Playerdistace = 1000;
        track->DropRandomPower();
        int moved = 0;
        for (auto& [kind, o] : candidates) {
            const glm::vec3 at = o->transform().position();
            if (at == kParked) continue;
            ++moved;
            ++seen[kind];
            // The look changer lands 300 ahead of the rider and the other kinds 250.
            EXPECT_EQ(at.z, kind == "C" ? 1300.0f : 1250.0f) << kind;
            EXPECT_EQ(at.y, 30.0f);
            EXPECT_TRUE(inDropLane(at.x)) << at.x;
        }
        EXPECT_EQ(moved, 1);
    }
    // The size is checked before the line below, because seen["C"] would add an entry if that kind
    // had never come up.
    EXPECT_EQ(seen.size(), 6u) << "every kind comes up";
    EXPECT_EQ(picker->asked, seen["C"]) << "the look changer shows another rider each time";
}

// --- Races -------------------------------------------------------------------------------------

struct RaceCase {
    std::string theme;
    std::array<int, 10> order;
};

class RaceTrackTest : public TrackTest, public ::testing::WithParamInterface<RaceCase> {};

TEST_P(RaceTrackTest, LaysTheThemesCourseOnceAndNothingAfter) {
    // Has to come before build(), whose first frame lays the course; the fixture had set theme 1.
    MatchState::currentThemename = GetParam().theme;
    build(true);
    const std::array<int, 10>& order = GetParam().order;
    EXPECT_EQ(track->Multitrackarray, order);
    // Where an order repeats a piece the later place wins (a bad theme moves piece 0 ten
    // times and leaves it in the tenth place).
    std::map<int, int> place;
    // For theme 1 the order starts 1, 3, 2, so piece 3 is expected at 261 and piece 2 at 522.
    for (int i = 0; i < 10; ++i) place[order[static_cast<std::size_t>(i)]] = i;
    for (auto [piece, i] : place) {
        EXPECT_EQ(z(track->Group2[static_cast<std::size_t>(piece)]), kPiece * static_cast<float>(i))
            << "piece " << piece;
        EXPECT_TRUE(track->Group2[static_cast<std::size_t>(piece)]->activeSelf())
            << "a race's course stays awake";
    }

    std::vector<float> placed;
    for (const auto* group : {&track->Group1, &track->Group2}) {
        for (const Ref<GameObject>& p : *group) placed.push_back(z(p));
    }
    // The rider is taken past the end of the course, which is 10 * 261 = 2610 long, so a lay near
    // the end or beyond it would show as a changed z.
    for (float riderZ : {0.0f, 300.0f, 1500.0f, 2600.0f, 4000.0f}) riderTo(riderZ);
    std::vector<float> after;
    for (const auto* group : {&track->Group1, &track->Group2}) {
        for (const Ref<GameObject>& p : *group) after.push_back(z(p));
    }
    EXPECT_EQ(after, placed) << "no piece is laid in a race";
    EXPECT_TRUE(track->Themedata.empty());
    EXPECT_EQ(track->Playerdistace, 4000.0f);
}

// The first eight are the known themes. The rest are names without a course; {} fills their order
// with ten zeros, which leaves piece 0 at 9 * 261 = 2349.
INSTANTIATE_TEST_SUITE_P(Themes, RaceTrackTest,
                         ::testing::Values(RaceCase{"1", {1, 3, 2, 6, 5, 4, 7, 10, 8, 9}},
                                           RaceCase{"2", {3, 5, 6, 8, 7, 1, 10, 2, 4, 9}},
                                           RaceCase{"3", {2, 7, 5, 6, 9, 4, 10, 3, 1, 8}},
                                           RaceCase{"4", {5, 6, 3, 4, 1, 7, 9, 8, 2, 10}},
                                           RaceCase{"5", {4, 7, 3, 2, 6, 1, 8, 9, 10, 5}},
                                           RaceCase{"6", {8, 9, 7, 6, 5, 4, 3, 2, 1, 10}},
                                           RaceCase{"7", {9, 5, 7, 1, 2, 4, 3, 6, 8, 10}},
                                           RaceCase{"8", {3, 4, 10, 6, 5, 2, 7, 1, 8, 9}},
                                           RaceCase{"0", {}}, RaceCase{"9", {}},
                                           RaceCase{"forest", {}}, RaceCase{"", {}}));

}  // namespace
}  // namespace lr::test
