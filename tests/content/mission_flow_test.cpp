#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content/content_registry.h"
#include "content/scenes/run_scene.h"
#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/store/key_value_store.h"
#include "platform/store/store_system.h"
#include "runner/lettergenerator.h"
#include "runner/leveltarget.h"
#include "runner/mission_record.h"
#include "runner/missionselection.h"
#include "runner/missiontarget.h"
#include "runner/player.h"

namespace lr {
namespace {

namespace fs = std::filesystem;

/// The real run scene with the autopilot, started as often as a test likes on one data
/// folder: each start is a new engine on the same SQLite file, as a new launch of the game.
class MissionFlowTest : public ::testing::Test {
protected:
    MissionFlowTest() {
        std::string pattern = (fs::temp_directory_path() / "lr-missions-XXXXXX").string();
        if (mkdtemp(pattern.data())) dataDir_ = pattern;
        MissionRecord::last() = MissionRecord{};
    }
    ~MissionFlowTest() override {
        engine_.reset();
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }

    /// A new launch straight into the run; the first-run lesson counts as had.
    void launch() {
        engine_.reset();
        engine_ = std::make_unique<Engine>(7);
        engine_->addSystem(std::make_unique<Input>());
        engine_->addSystem(std::make_unique<StoreSystem>(
            std::make_unique<KeyValueStore>(KeyValueStore::fileIn(dataDir_), engine_->log())));
        store().setText(SavedKeys::HelpShownKey, SavedKeys::kTrue);
        ContentConfig config;
        config.autoplay = true;
        registerContent(*engine_, config);
        engine_->loadScene(kRunSceneName);
        engine_->frame(Engine::kVirtualFrame);
    }
    KeyValueStore& store() { return progressStore(*engine_); }
    /// What a launch would read if the program were killed now (kill -9): the file alone.
    int coinsOnDisk() {
        Log log;
        return KeyValueStore(KeyValueStore::fileIn(dataDir_), log).getInt(SavedKeys::CoinsKey, 0);
    }
    bool waitFor(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds && !done(); t += Engine::kVirtualFrame)
            engine_->frame(Engine::kVirtualFrame);
        return done();
    }
    void storeSlot(int n, int type, const std::string& target) {
        store().setInt(SavedKeys::missionType(n), type);
        store().setText(SavedKeys::levelData(n), target);
    }

    std::unique_ptr<Engine> engine_;

private:
    std::string dataDir_;
};

TEST_F(MissionFlowTest, TheSlotReachedAndTheRewardOutlastARestartOfTheProgram) {
    launch();
    // The first start made the slots; the test then says what the first two ask for.
    ASSERT_TRUE(waitFor([] { return Missiontarget::Mee && Missiontarget::Mee->Showntype; }, 20));
    storeSlot(10, Missionselection::kDistance, "100");
    storeSlot(11, Missionselection::kDouble, "1");
    const int coinsBefore = store().getInt(SavedKeys::CoinsKey, 0);
    Missiontarget::Mee->ShowMission(10);
    ASSERT_TRUE(waitFor([] { return Missiontarget::Mee->completing(); }, 60));
    const int reward = Missiontarget::Mee->rewardFor(10);
    EXPECT_EQ(store().getInt(SavedKeys::CoinsKey, 0), coinsBefore + reward);

    launch();  // the program is closed during the completion panel and started again
    EXPECT_EQ(store().getInt(SavedKeys::MissionReachedKey), 11);
    EXPECT_EQ(store().getInt(SavedKeys::CoinsKey, 0), coinsBefore + reward) << "paid once";
    ASSERT_TRUE(waitFor([] { return Missiontarget::Mee && Missiontarget::Mee->Showntype; }, 20));
    EXPECT_EQ(Missionselection::Levelnumber, 11);
    EXPECT_EQ(Missiontarget::Mee->Description, "Collect Double power 1");
    EXPECT_EQ(store().getText(SavedKeys::levelData(10)), "100") << "the slots stay as they were";
}

// A reward paid while the rider rides waits in memory, so no frame of the run waits on the
// disk; the crash that ends the run writes it, and a program killed after that keeps it.
TEST_F(MissionFlowTest, ARewardPaidMidRideIsOnDiskOnceTheRunEnds) {
    launch();
    ASSERT_TRUE(waitFor([] { return Missiontarget::Mee && Missiontarget::Mee->Showntype; }, 20));
    storeSlot(10, Missionselection::kDistance, "100");
    const int coinsBefore = coinsOnDisk();
    Missiontarget::Mee->ShowMission(10);
    ASSERT_TRUE(waitFor([] { return Missiontarget::Mee->completing(); }, 60));
    const int paid = coinsBefore + Missiontarget::Mee->rewardFor(10);
    EXPECT_EQ(store().getInt(SavedKeys::CoinsKey, 0), paid);
    EXPECT_EQ(coinsOnDisk(), coinsBefore) << "held while the rider rides";

    engine_->setPaused(true);  // the window loses the focus
    engine_->frame(Engine::kVirtualFrame);
    EXPECT_EQ(coinsOnDisk(), paid);
    engine_->setPaused(false);
    ASSERT_TRUE(Player::Mee);
    Player::Mee->Crash();  // the crash banks the run's coins as well
    engine_->frame(Engine::kVirtualFrame);
    EXPECT_GT(store().getInt(SavedKeys::CoinsKey, 0), paid);
    EXPECT_EQ(coinsOnDisk(), store().getInt(SavedKeys::CoinsKey, 0));
}

// The word's bonus reaches the result page's score and the best score.
TEST_F(MissionFlowTest, TheWordBonusJoinsTheResultScore) {
    launch();
    ASSERT_TRUE(waitFor([] { return Missiontarget::Mee && Missiontarget::Mee->Showntype; }, 20));
    Lettergenerator& letters = *Lettergenerator::Mee;
    letters.SetWord("KOVAL");
    for (char c : std::string("KOVAL")) letters.TakeLetter(c);
    letters.Makevisible();
    ASSERT_EQ(letters.Bonusscore, Lettergenerator::kWordBonus);
    Leveltarget& hud = *Leveltarget::Mee;
    hud.ShowResults();
    EXPECT_EQ(hud.lastScore(), hud.shownDistance() + hud.Coinscount + Lettergenerator::kWordBonus);
    EXPECT_EQ(store().getInt(SavedKeys::BestScoreKey), hud.lastScore());
}

}  // namespace
}  // namespace lr
