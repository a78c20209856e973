/*
 * Pins the names, defaults and text formats under which progress is saved. Values are found again
 * only by these exact texts, so a changed name or format would leave progress already stored
 * unread. The fresh-install tests open a real store in an empty folder, while the others call the
 * SavedKeys helpers on plain strings. The defaults are handed in by the caller at each read and
 * are not kept in the store.
 */
#include "game/saved_keys.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/store/key_value_store.h"

namespace lr {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder but no open store, so that a test can open the store itself,
// even twice in a row.
class FreshInstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so the pattern must be a writable string, and
        // afterwards it holds the real path.
        std::string pattern = (fs::temp_directory_path() / "lr-keys-XXXXXX").string();
        // A fatal assertion cannot be used in a constructor. Failing here in SetUp makes gtest
        // skip the test's body.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    Log log_;
};

TEST_F(FreshInstallTest, ReadsTheStartingValues) {
    KeyValueStore store(KeyValueStore::fileIn(dir_), log_);
    EXPECT_EQ(store.getInt(SavedKeys::CoinsKey), 0);
    EXPECT_EQ(store.getInt(SavedKeys::LivesKey, SavedKeys::kLivesWhenMissing), 3);
    EXPECT_EQ(store.getInt(SavedKeys::KeysKey, SavedKeys::kKeysWhenMissing), 3);
    for (auto key : {SavedKeys::MagnetLevelKey, SavedKeys::RocketLevelKey, SavedKeys::KeyLevelKey,
                     SavedKeys::ShieldLevelKey, SavedKeys::DoubleLevelKey}) {
        EXPECT_EQ(store.getInt(key), 0) << key;
    }
    for (auto key : {SavedKeys::BoardsKey, SavedKeys::CharactersKey}) {
        const std::string flags = store.getText(key, SavedKeys::kOwnedWhenMissing);
        for (int item = 0; item < 10; ++item) {
            // Item 0 is owned from the start, and the other nine of the ten checked are not.
            EXPECT_EQ(SavedKeys::flagSet(flags, item), item == 0) << key << " item " << item;
        }
    }
    EXPECT_FALSE(store.hasKey(SavedKeys::HelpShownKey));
    EXPECT_EQ(store.getText(SavedKeys::SentRefKey, SavedKeys::kSentRefWhenMissing), "no");
    // Reading with a default must not write that default, so after all these reads the store still
    // holds nothing.
    EXPECT_TRUE(store.values().empty());
}

// A read without a default gives 0 for a key that is not stored, as the coins show above. Counting
// up before the default is written would therefore give 1, where writing 3 first gives 4. The
// inner block destroys the first store, so the second one reads the value from the file.
TEST_F(FreshInstallTest, LivesCountOnFromTheWrittenDefault) {
    {
        KeyValueStore store(KeyValueStore::fileIn(dir_), log_);
        if (!store.hasKey(SavedKeys::LivesKey)) {
            store.setInt(SavedKeys::LivesKey, SavedKeys::kLivesWhenMissing);
        }
        store.setInt(SavedKeys::LivesKey, store.getInt(SavedKeys::LivesKey) + 1);
    }
    KeyValueStore store(KeyValueStore::fileIn(dir_), log_);
    EXPECT_EQ(store.getInt(SavedKeys::LivesKey), 4);
}

TEST(SavedKeysTest, FixedKeysAreDistinct) {
    // The set drops duplicates, so two equal keys would make it smaller than the list.
    const std::set<std::string_view> keys(SavedKeys::kFixedKeys.begin(),
                                          SavedKeys::kFixedKeys.end());
    EXPECT_EQ(keys.size(), SavedKeys::kFixedKeys.size());
    EXPECT_EQ(keys.count(""), 0u);
}

// Level names come before their suffix with no separator, and numbers are written without padding:
// 7 gives "Level7Data" and 100 gives "Level100Data".
TEST(SavedKeysTest, FamilyBuilders) {
    struct Case {
        std::string built;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {SavedKeys::levelText("482913"), "482913"},
        {SavedKeys::skyboxNumber("482913"), "482913skyboxnumber"},
        {SavedKeys::lvlDistance("482913"), "482913lvldistance"},
        {SavedKeys::isPublished("482913"), "482913ispublished"},
        {SavedKeys::uname("482913"), "482913uname"},
        {SavedKeys::missionType(1), "Mission1Type"},
        {SavedKeys::missionType(7), "Mission7Type"},
        {SavedKeys::missionType(100), "Mission100Type"},
        {SavedKeys::levelData(7), "Level7Data"},
        {SavedKeys::levelData(10), "Level10Data"},
        {SavedKeys::levelData(100), "Level100Data"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.built, c.expected);
}

TEST(SavedKeysTest, FlagTexts) {
    // Flags are counted from 0 at the left, and only the character '1' counts as set. An index
    // below 0 or past the end reads as not set.
    struct Read {
        const char* flags;
        int index;
        bool set;
    };
    for (const Read& r : std::vector<Read>{{"1000000000", 0, true},
                                           {"1000000000", 1, false},
                                           {"0000000001", 9, true},
                                           {"111", 3, false},  // too short to say
                                           {"", 0, false},
                                           {"1111111111", -1, false},
                                           {"1x11111111", 1, false}}) {
        EXPECT_EQ(SavedKeys::flagSet(r.flags, r.index), r.set) << r.flags << " @" << r.index;
    }

    // Setting a flag past the end fills the gap with zeros: "10" with index 4 becomes "10", "00"
    // and "1", so "10001". A flag already set stays set, and a negative index returns the text
    // unchanged.
    struct Write {
        const char* flags;
        int index;
        const char* result;
    };
    for (const Write& w : std::vector<Write>{{"1000000000", 3, "1001000000"},
                                             {"1001000000", 3, "1001000000"},
                                             {"1000000000", 9, "1000000001"},
                                             {"10", 4, "10001"},
                                             {"1000000000", -1, "1000000000"}}) {
        EXPECT_EQ(SavedKeys::withFlagSet(w.flags, w.index), w.result) << w.flags << " @" << w.index;
    }
}

TEST(SavedKeysTest, NameLists) {
    std::string list;
    // The underscore goes only between names, so the first name added to an empty list stands
    // alone.
    list = SavedKeys::appendName(list, "482913");
    EXPECT_EQ(list, "482913");
    list = SavedKeys::appendName(list, "107755");
    EXPECT_EQ(list, "482913_107755");
    EXPECT_EQ(SavedKeys::splitNames(list), (std::vector<std::string>{"482913", "107755"}));
    // The uploaded list puts "_" before every name; it reads the same.
    EXPECT_EQ(SavedKeys::splitNames("_482913_107755"),
              (std::vector<std::string>{"482913", "107755"}));
    EXPECT_TRUE(SavedKeys::splitNames("").empty());
}

}  // namespace
}  // namespace lr
