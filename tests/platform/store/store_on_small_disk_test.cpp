// The store on a real filesystem that runs out of room or turns read-only, as a phone's or a
// laptop's does: trouble keeps the file and every change, and only damage moves a file aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/log.h"
#include "platform/store/key_value_store.h"
#include "tests/platform/store/small_disk.h"

namespace lr {
namespace {

namespace fs = std::filesystem;

// Room for a store and its log with a few levels in it, small enough to fill in a moment.
constexpr std::size_t kDiskBytes = 1024 * 1024;

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class StoreOnSmallDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!disk_.available()) GTEST_SKIP() << disk_.whyNot();
    }

    std::unique_ptr<KeyValueStore> open() {
        return std::make_unique<KeyValueStore>(KeyValueStore::fileIn(disk_.root()), log_);
    }
    // What the frame loop does while the game runs on.
    static void runFrames(KeyValueStore& store) {
        for (int i = 0; i < KeyValueStore::kRetryFrames; ++i) store.frameTick();
    }
    bool anythingMovedAside() const {
        for (const auto& entry : fs::directory_iterator(disk_.root())) {
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    test::SmallDisk disk_{kDiskBytes};
    Log log_;
};

// A level big enough that writing it must grow the log file by many pages.
const std::string kBigLevel(64 * 1024, 'L');

TEST_F(StoreOnSmallDiskTest, FullDiskDuringARunKeepsEveryCoinOnceRoomReturns) {
    auto store = open();
    store->setInt("CoinsEarned", 286);
    disk_.fill();
    for (int run = 0; run < 20; ++run) {
        store->setInt("CoinsEarned", store->getInt("CoinsEarned") + 171);
    }
    store->setText("123456", kBigLevel);
    EXPECT_FALSE(store->saved());
    EXPECT_EQ(store->trouble(), "Progress can't be saved: the disk is full");
    EXPECT_TRUE(log_.contains("the changes are kept in memory and retried"));
    EXPECT_EQ(store->getInt("CoinsEarned"), 286 + 20 * 171);
    runFrames(*store);
    EXPECT_FALSE(store->saved()) << "nothing can land while the disk is still full";

    disk_.makeRoom();
    runFrames(*store);
    EXPECT_TRUE(store->saved());
    EXPECT_EQ(store->trouble(), "");
    store.reset();
    store = open();
    EXPECT_EQ(store->getInt("CoinsEarned"), 286 + 20 * 171);
    EXPECT_TRUE(store->getText("123456") == kBigLevel);
    EXPECT_FALSE(anythingMovedAside());
}

TEST_F(StoreOnSmallDiskTest, FullDiskAtStartReadsTheProgressAndSavesLater) {
    open()->setInt("CoinsEarned", 2933);
    disk_.fill();
    auto store = open();
    EXPECT_EQ(store->getInt("CoinsEarned"), 2933);
    store->setInt("CoinsEarned", 3219);
    store->setText("123456", kBigLevel);
    EXPECT_EQ(store->trouble(), "Progress can't be saved: the disk is full");

    disk_.makeRoom();
    runFrames(*store);
    EXPECT_TRUE(store->saved()) << store->trouble();
    store.reset();
    EXPECT_EQ(open()->getInt("CoinsEarned"), 3219);
    EXPECT_FALSE(anythingMovedAside());
}

TEST_F(StoreOnSmallDiskTest, ReadOnlyFolderShowsTheProgressAndSavesOnceWritable) {
    open()->setInt("CoinsEarned", 500);
    ASSERT_TRUE(disk_.setReadOnly(true));
    auto store = open();
    EXPECT_EQ(store->getInt("CoinsEarned"), 500);
    EXPECT_EQ(store->trouble(), "Progress can't be saved: the data folder is read-only");
    store->setInt("CoinsEarned", 600);
    runFrames(*store);
    EXPECT_FALSE(store->saved());

    ASSERT_TRUE(disk_.setReadOnly(false));
    runFrames(*store);
    EXPECT_TRUE(store->saved()) << store->trouble();
    store.reset();
    EXPECT_EQ(open()->getInt("CoinsEarned"), 600);
    EXPECT_FALSE(anythingMovedAside());
}

// Damage and trouble at once: the damaged file goes aside whole (a rename needs no room), and
// the fresh store waits for room without losing what the game wrote meanwhile.
TEST_F(StoreOnSmallDiskTest, DamagedFileOnAFullDiskIsMovedAsideWithItsBytes) {
    const fs::path file = KeyValueStore::fileIn(disk_.root());
    {
        std::ofstream out(file, std::ios::binary);
        out << "SQLite format 3" << std::string(1, '\0') << std::string(200, '\x55');
    }
    const std::string damaged = readBytes(file);
    disk_.fill();
    auto store = open();
    EXPECT_TRUE(store->notice().find(".corrupt-") != std::string::npos) << store->notice();
    store->setInt("CoinsEarned", 171);
    EXPECT_EQ(store->trouble(), "Progress can't be saved: the disk is full");

    disk_.makeRoom();
    runFrames(*store);
    EXPECT_TRUE(store->saved()) << store->trouble();
    store.reset();
    EXPECT_EQ(open()->getInt("CoinsEarned"), 171);
    int moved = 0;
    for (const auto& entry : fs::directory_iterator(disk_.root())) {
        if (entry.path().filename().string().find(".corrupt-") == std::string::npos) continue;
        ++moved;
        EXPECT_TRUE(readBytes(entry.path()) == damaged) << "the damaged file's bytes changed";
    }
    EXPECT_EQ(moved, 1);
}

}  // namespace
}  // namespace lr
