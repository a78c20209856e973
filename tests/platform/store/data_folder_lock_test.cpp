/*
 * Checks that one DataFolderLock at a time holds a folder, that a killed process does not leave it
 * blocked, and that a folder which cannot be locked is told apart from a busy one. Each test has
 * its own temporary folder.
 */
#include "platform/store/data_folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

namespace lr {
namespace {

namespace fs = std::filesystem;

class DataFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lr-lock-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs a string it may change.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(DataFolderLockTest, SecondHolderIsTurnedAwayUntilTheFirstGoes) {
    // In an optional, so the lock can be released in mid-test.
    std::optional<DataFolderLock> first(std::in_place, dir_);
    ASSERT_EQ(first->state(), DataFolderLock::State::Held) << first->why();
    DataFolderLock second(dir_);
    EXPECT_EQ(second.state(), DataFolderLock::State::HeldElsewhere);
    EXPECT_EQ(second.holder(), static_cast<long>(getpid()));
    first.reset();
    EXPECT_EQ(DataFolderLock(dir_).state(), DataFolderLock::State::Held);
}

TEST_F(DataFolderLockTest, LockFileOfAKilledGameDoesNotBlock) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        DataFolderLock lock(dir_);
        if (lock.state() != DataFolderLock::State::Held) _exit(1);
        // SIGKILL runs no destructors: the lock file stays behind, and its mere presence must not
        // count as held.
        raise(SIGKILL);
        _exit(2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child could not take the lock: " << status;
    ASSERT_TRUE(fs::exists(dir_ / DataFolderLock::kFileName));
    DataFolderLock lock(dir_);
    EXPECT_EQ(lock.state(), DataFolderLock::State::Held) << lock.why();
}

TEST_F(DataFolderLockTest, FolderThatCannotHoldALockFileIsUnavailableNotHeld) {
    DataFolderLock lock(dir_ / "missing");
    EXPECT_EQ(lock.state(), DataFolderLock::State::Unavailable);
    EXPECT_NE(lock.why().find("missing"), std::string::npos) << lock.why();
}

}  // namespace
}  // namespace lr
