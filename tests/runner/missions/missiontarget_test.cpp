/*
 * Plays whole runs to check how stored mission slots become a panel on screen, a completion and a
 * payment. Tests that leave the choice of slot to the flow write the slots and the reached key
 * before addMissions and startRun, while others store a slot during the run and call ShowMission
 * themselves. Completion comes either from the HUD's counters, which the flow reads as frames
 * pass, or from direct calls to the Check methods. A panel slows game time to kPanelTimeScale, so
 * waits on a panel are in realSeconds, and runFor serves once the game is back at full speed.
 */
#include "runner/missiontarget.h"

#include <gtest/gtest.h>

#include <string>

#include "game/saved_keys.h"
#include "runner/lettergenerator.h"
#include "runner/leveltarget.h"
#include "runner/mission_record.h"
#include "runner/missionselection.h"
#include "runner/player.h"
#include "tests/runner/missions/mission_fixture.h"

namespace lr::test {
namespace {

constexpr int kFirst = Missiontarget::kFirstSlot;

TEST_F(MissionTest, TheStoredSlotShowsOnAPanelAfterTheStartWithTheGameAtACrawl) {
    storeSlot(kFirst, 4, "1");
    addMissions();
    // The start is taken apart here in place of startRun, so that the moment before the intro ends
    // can be looked at.
    rider = &spawnRider();
    EXPECT_EQ(missions->Showntype, 0) << "nothing shows during the start";
    skipIntro();
    frames(1);
    EXPECT_EQ(missions->Description, "Collect Double power 1");
    EXPECT_EQ(Missionselection::Levelnumber, kFirst);
    EXPECT_FLOAT_EQ(engine.timeScale(), Missiontarget::kPanelTimeScale);
    EXPECT_TRUE(rider->Isstop);
    // Game time hardly moves under the panel, so the wait is in real seconds. At 2.6 s the panel
    // rests at local y 0, and by 4.6 s it is back at 1, out of view.
    realSeconds(2.6);
    EXPECT_NEAR(missions->Missiondetailssetup->transform().localPosition().y, 0, 0.05f)
        << "the panel is on screen";
    realSeconds(2.0);
    EXPECT_FLOAT_EQ(engine.timeScale(), 1) << "some 4 s of real time later the game goes on";
    EXPECT_FALSE(rider->Isstop);
    EXPECT_NEAR(missions->Missiondetailssetup->transform().localPosition().y, 1, 0.01f);
    EXPECT_EQ(missions->progressText(), "0 / 1");
}

// The Part's examples: a target raised by what the run had when the mission showed.
struct RaisedCase {
    // Either 1 for distance or 2 for coins; it decides which HUD counter is preset and which check
    // is called.
    int type;
    const char* target;
    // The stored target is raised by this amount, so 500 coins with 120 in hand complete at 620.
    int hadBefore;
    // The coin text names the raised sum, 620, while the distance text keeps the stored 1000
    // although completion needs 1300.
    const char* text;
    int completesAt;
};

class RaisedTarget : public MissionTest, public ::testing::WithParamInterface<RaisedCase> {};

TEST_P(RaisedTarget, ShowsItsTextAndCompletesAtTheRaisedTarget) {
    const RaisedCase& c = GetParam();
    addMissions();
    startRun();
    storeSlot(20, c.type, c.target);
    const bool coins = c.type == Missionselection::kCoins;
    // The counter must be set before ShowMission, because the target is raised by what the run
    // holds at that moment.
    if (coins) {
        hud->Coinscount = c.hadBefore;
    } else {
        hud->showDistance(c.hadBefore);
    }
    ASSERT_TRUE(missions->ShowMission(20));
    EXPECT_EQ(missions->Description, c.text);
    const auto checkAt = [&](int value) {
        return coins ? missions->CheckCoins(value) : missions->CheckDistance(value);
    };
    // Tried one below and then exactly on the target: 619 coins give 0 and 620 give 1, so reaching
    // the target is enough and passing it is not needed.
    EXPECT_EQ(checkAt(c.completesAt - 1), 0);
    EXPECT_FALSE(missions->completing());
    EXPECT_EQ(checkAt(c.completesAt), 1);
    EXPECT_TRUE(missions->completing()) << "slot 20's own type flag completes it";
}

INSTANTIATE_TEST_SUITE_P(Examples, RaisedTarget,
                         ::testing::Values(RaisedCase{2, "500", 120, "Collect coins of 620", 620},
                                           RaisedCase{1, "1000", 300, "Finish a run  1000 meters",
                                                      1300}));

TEST_F(MissionTest, AWordMissionCompletesOnlyOnTheExactWord) {
    addMissions();
    startRun();
    storeSlot(30, 3, "HELLO");
    ASSERT_TRUE(missions->ShowMission(30));
    EXPECT_EQ(missions->Description, "Collect  word HELLO");
    EXPECT_EQ(letters->Targetword, "HELLO") << "the letters are set for the word";
    // Wrong case, a trailing space, a missing letter, another word and no letters at all score 0,
    // so the comparison takes in the whole string and its case. None of these tries spoils the
    // mission for the right word afterwards.
    for (const char* wrong : {"hello", "HELLO ", "HELL", "KOVAL", ""}) {
        EXPECT_EQ(missions->CheckWord(wrong), 0) << '"' << wrong << '"';
    }
    EXPECT_EQ(missions->CheckWord("HELLO"), 1);
}

TEST_F(MissionTest, EachPanelTextIsAsWritten) {
    // Indexed by type - 1, so the order here is that of types 1 to 10. Spacing and spelling are
    // compared character by character, double spaces included.
    const char* texts[] = {
        "Finish a run  500 meters", "Collect coins of 500",   "Collect  word KOVAL",
        "Collect Double power 1",   "Collect Magent power 1", "Collect Boosterpower 1",
        "Collect Lives 1",          "Collect Shield power 1", "Avoid Slide obstacle 1",
        "Avoid Jump Obstacles 1",
    };
    for (int type = 1; type <= 10; ++type) {
        const char* target = type == 1 || type == 2 ? "500" : type == 3 ? "KOVAL" : "1";
        EXPECT_EQ(Missiontarget::panelText(type, target), texts[type - 1]);
    }
    // Type 11 lies outside 1 to 10 and gives an empty text.
    EXPECT_EQ(Missiontarget::panelText(11, "1"), "");
}

// A completed mission pays at once, plays its panel, and five seconds on the next slot shows.
TEST_F(MissionTest, CompletingPaysOnceAndGoesOnToTheNextSlot) {
    // The second slot gets a type with a different text, so the change of mission can be seen on
    // the panel.
    storeSlot(kFirst + 1, 9, "1");
    store().setInt(SavedKeys::CoinsKey, 40);
    addMissions();
    startRun();
    // Set only after startRun has shown the mission; coins already held at the showing would raise
    // the target instead of meeting it.
    hud->Coinscount = 500;
    frames(1);
    ASSERT_TRUE(missions->completing());
    const int reward = 100 + 10 * kFirst;
    EXPECT_EQ(missions->rewardFor(kFirst), reward);
    // The old balance of 40 gains the reward in the frame of completion, and the next slot is
    // saved with it. Nothing waits for the panel to end, which is what lets a crash during the
    // panel keep both.
    EXPECT_EQ(storedCoins(), 40 + reward);
    EXPECT_EQ(missions->rewardText(), "+" + std::to_string(reward) + " coins");
    EXPECT_EQ(store().getInt(SavedKeys::MissionReachedKey), kFirst + 1);
    EXPECT_FLOAT_EQ(engine.timeScale(), Missiontarget::kPanelTimeScale);
    EXPECT_TRUE(rider->Isstop);
    realSeconds(4.5);
    EXPECT_FLOAT_EQ(engine.timeScale(), 1);
    EXPECT_FALSE(rider->Isstop);
    // Far above the finished target, so a flow that looked at the counter alone would pay again
    // within these two frames.
    hud->Coinscount = 900;
    frames(2);
    EXPECT_EQ(storedCoins(), 40 + reward) << "the same mission pays once";
    runFor(Missiontarget::kNextMissionSeconds);
    EXPECT_EQ(Missionselection::Levelnumber, kFirst + 1);
    EXPECT_EQ(missions->Description, "Avoid Slide obstacle 1");
    // The flags start from zero for the new slot, so nothing done for the old mission counts
    // towards it.
    EXPECT_EQ(missions->Doneflags, (std::array<int, 10>{}));
    EXPECT_FLOAT_EQ(engine.timeScale(), Missiontarget::kPanelTimeScale);
    EXPECT_EQ(MissionRecord::last().completed, 1);
    EXPECT_EQ(MissionRecord::last().coinsPaid, reward);
    EXPECT_EQ(MissionRecord::last().reached, kFirst + 1);
}

TEST_F(MissionTest, ACrashWhileThePanelShowsKeepsTheRewardAndTheSlotReached) {
    store().setInt(SavedKeys::CoinsKey, 0);
    addMissions();
    startRun();
    hud->Coinscount = 500;
    frames(1);
    ASSERT_TRUE(missions->completing());
    realSeconds(1.0);
    rider->Crash();
    frames(2);
    const int reward = 100 + 10 * kFirst;
    // The balance began at 0. The reward was stored on completion and the crash adds the run's
    // 500; the ten real seconds that follow show that neither is added again later.
    EXPECT_EQ(storedCoins(), reward + 500) << "the reward and the run's coins, once each";
    EXPECT_EQ(store().getInt(SavedKeys::MissionReachedKey), kFirst + 1);
    realSeconds(10);
    EXPECT_EQ(storedCoins(), reward + 500);
}

TEST_F(MissionTest, TheNextRunGoesOnFromTheStoredSlot) {
    // A saved slot takes the place of kFirst as the starting point.
    store().setInt(SavedKeys::MissionReachedKey, 57);
    storeSlot(57, 5, "1");
    addMissions();
    startRun();
    EXPECT_EQ(Missionselection::Levelnumber, 57);
    EXPECT_EQ(missions->Description, "Collect Magent power 1");
}

TEST_F(MissionTest, ASlotHoldingNoMissionIsPassedOver) {
    // Two ways of holding no mission: a coin target that is not a number, and a type beyond 10.
    // Both are skipped in one start, and the third slot shows.
    storeSlot(kFirst, 2, "lots");
    storeSlot(kFirst + 1, 12, "1");
    storeSlot(kFirst + 2, 7, "1");
    addMissions();
    startRun();
    EXPECT_EQ(Missionselection::Levelnumber, kFirst + 2);
    EXPECT_EQ(missions->Description, "Collect Lives 1");
    engine.log().clear();
}

TEST_F(MissionTest, AfterTheLastSlotTheFlowStartsOverAtTheFirst) {
    store().setInt(SavedKeys::MissionReachedKey, 100);
    storeSlot(1, 8, "1");
    addMissions();
    startRun();
    EXPECT_EQ(missions->CheckCoins(500), 1);
    // Completing slot 100 stores 1, not 101, so the saved key stays within the slots.
    EXPECT_EQ(store().getInt(SavedKeys::MissionReachedKey), 1);
    // Real time sees the panel out first; only then does game time run fast enough for the wait
    // before the next mission.
    realSeconds(5);
    runFor(Missiontarget::kNextMissionSeconds);
    EXPECT_EQ(missions->Description, "Collect Shield power 1");
}

}  // namespace
}  // namespace lr::test
