/*
 * Checks how mission slots are created in the store and how one is loaded into the current
 * targets. On a fresh store the first start draws a type and a target for each slot and sets a
 * flag, and later starts leave the slots alone because of it. LoadSlot then copies one slot into
 * the static target that belongs to its type. Those targets are not cleared by loading, so the
 * tests call clearTargets() between cases.
 */
#include "runner/missionselection.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/saved_keys.h"
#include "tests/runner/missions/mission_fixture.h"

namespace lr::test {
namespace {

class SlotsTest : public MissionTest {
protected:
    // The base constructor has already filled the slots and set the created flag; both must go for
    // the store to count as fresh.
    SlotsTest() { store().deleteAll(); }

    // Takes a snapshot with two entries per slot. Missing keys show up as -1 and "missing", so a
    // slot that was lost differs from one that was kept.
    std::map<std::string, std::string> slotValues() {
        std::map<std::string, std::string> out;
        for (int n = 1; n <= Missionselection::kSlots; ++n) {
            out[SavedKeys::missionType(n)] =
                std::to_string(store().getInt(SavedKeys::missionType(n), -1));
            out[SavedKeys::levelData(n)] = store().getText(SavedKeys::levelData(n), "missing");
        }
        return out;
    }
};

// False both for text that is no number and for a number outside the list, so "far" fails just as
// an unlisted distance does.
bool inList(const std::vector<int>& list, const std::string& text) {
    int value = 0;
    return Missionselection::parseTarget(text, value) &&
           std::find(list.begin(), list.end(), value) != list.end();
}

TEST_F(SlotsTest, AFreshStoreGetsAHundredSlotsOnceAndASecondStartChangesNone) {
    addMissions();
    frames(1);
    EXPECT_EQ(store().getText(SavedKeys::MissionsCreatedKey), "true");
    EXPECT_EQ(store().getText(SavedKeys::MissionZeroKey), "0");
    for (int n = 1; n <= Missionselection::kSlots; ++n) {
        const int type = store().getInt(SavedKeys::missionType(n), 0);
        const std::string target = store().getText(SavedKeys::levelData(n), "missing");
        ASSERT_GE(type, 1) << "slot " << n;
        ASSERT_LE(type, 9) << "slot " << n << ": type 10 is never drawn";
        // Distances and coins must come from their lists and a word must be one of the two with a
        // display; types 4 to 9 are met once, so their target is "1".
        const bool fits = type == 1   ? inList(slots->Distancetargets, target)
                          : type == 2 ? inList(slots->Cointargets, target)
                          : type == 3 ? target == "KOVAL" || target == "HELLO"
                                      : target == "1";
        EXPECT_TRUE(fits) << "slot " << n << ": type " << type << ", target " << target;
    }
    const auto first = slotValues();
    // This builds a second set of objects on the same store. A new draw over this many slots would
    // almost surely change the snapshot.
    addMissions();  // a second start, as the next run's scene makes
    frames(1);
    EXPECT_EQ(slotValues(), first);
}

TEST_F(SlotsTest, LoadingASlotFillsTheCurrentTargetOfItsTypeOnly) {
    addMissions();
    frames(1);
    const struct {
        int type;
        const char* target;
        // Points at the static target this type should fill. Type 3 is missing from the table
        // because its target is text, and is tested on its own below.
        const int* current;
    } cases[] = {
        {1, "2000", &Missionselection::Distance},  {2, "1500", &Missionselection::Coins},
        {4, "1", &Missionselection::Doublecount},  {5, "1", &Missionselection::Magnetcount},
        {6, "1", &Missionselection::Boostercount}, {7, "1", &Missionselection::Keycount},
        {8, "1", &Missionselection::Shieldcount},  {9, "1", &Missionselection::Slide},
        {10, "1", &Missionselection::Jump},
    };
    for (const auto& c : cases) {
        Missionselection::clearTargets();
        storeSlot(42, c.type, c.target);
        slots->LoadSlot(42);
        EXPECT_EQ(Missionselection::Missionnumber, 42);
        EXPECT_EQ(*c.current, std::stoi(c.target)) << "type " << c.type;
        // With all targets cleared first, the sum equals the expected one only if the rest stayed
        // 0: coins of 1500 must sum to 1500, and a stray 1 elsewhere would make 1501.
        const int sum = Missionselection::Distance + Missionselection::Coins +
                        Missionselection::Doublecount + Missionselection::Magnetcount +
                        Missionselection::Boostercount + Missionselection::Keycount +
                        Missionselection::Shieldcount + Missionselection::Slide +
                        Missionselection::Jump;
        EXPECT_EQ(sum, *c.current) << "type " << c.type << " filled another target too";
    }
    Missionselection::clearTargets();
    storeSlot(42, 3, "KOVAL");
    slots->LoadSlot(42);
    EXPECT_EQ(Missionselection::Targettext, "KOVAL");
    // The types just outside the range of 1 to 10. The slot still holds "KOVAL", so a type wrongly
    // treated as a word would show up in Targettext.
    for (const char* bad : {"11", "0"}) {
        Missionselection::clearTargets();
        store().setInt(SavedKeys::missionType(42), std::stoi(bad));
        slots->LoadSlot(42);
        EXPECT_TRUE(Missionselection::Targettext.empty());
    }
    storeSlot(43, 1, "far");
    Missionselection::clearTargets();
    slots->LoadSlot(43);
    EXPECT_EQ(Missionselection::Distance, 0) << "a target that is no number loads nothing";
}

}  // namespace
}  // namespace lr::test
