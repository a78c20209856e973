/*
 * Writes through a KeyValueStore, destroys it, opens another on the same SQLite file and compares
 * what comes back. RawDb goes to that file directly, to see what really reached it, to plant odd
 * values or to hold a lock as another program would. Crashes are played by a forked child that
 * kills itself, damage by functions that spoil the file first. The tests share a log, which shows
 * whether the store complained, and a fixed clock, which makes the names of moved-aside files
 * predictable.
 */
#include "platform/store/key_value_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/log.h"

namespace lr {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Fixed so the moved-aside names can be checked exactly.
std::chrono::system_clock::time_point fixedNow() {
    return std::chrono::sys_days{std::chrono::year{2026} / 12 / 30} + 1h + 45min;
}
// The time in fixedNow() spelled out: 1 h 45 min past midnight gives 014500.
constexpr std::string_view kAsideSuffix = ".corrupt-20261230-014500";

std::string readBytes(const fs::path& file) {
    std::error_code ec;
    std::string bytes(static_cast<std::size_t>(fs::file_size(file, ec)), '\0');
    if (ec) return "(missing)";
    std::ifstream in(file, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void writeBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path out = file;
    // += lengthens the file name itself; / would make the suffix an entry in a folder of that
    // name.
    out += suffix;
    return out;
}

// Runs SQL straight on a file, the way another program (or a damaged disk) would see it.
struct RawDb {
    explicit RawDb(const fs::path& file) {
        sqlite3* raw = nullptr;
        EXPECT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
        // Kept even if opening failed, because SQLite usually hands out a handle then too, and it
        // has to be closed.
        db.reset(raw);
    }
    void exec(const std::string& sql) {
        EXPECT_EQ(sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(db.get());
    }
    // Tells how SQLite stores the value: "integer", "text", "real", "blob" or "null". A row
    // holding NULL gives "null", while "missing" means there is no row.
    std::string typeOf(std::string_view key) {
        sqlite3_stmt* raw = nullptr;
        sqlite3_prepare_v2(db.get(), "SELECT typeof(value) FROM entries WHERE key=?1", -1, &raw,
                           nullptr);
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, sqlite3_finalize);
        // The key goes in with its length, since a string_view need not end in a nul.
        sqlite3_bind_text(raw, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(raw) != SQLITE_ROW) return "missing";
        // The text belongs to the statement; it is copied into the returned string before the
        // statement is finalized.
        return reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    }
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db{nullptr, sqlite3_close};
};

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lr-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = KeyValueStore::fileIn(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Stores opened here share the file, the log and the clock. A bare open()->setInt(...) closes
    // its store at the end of the statement, which the tests use to prepare a file.
    std::unique_ptr<KeyValueStore> open() {
        return std::make_unique<KeyValueStore>(file_, log_, fixedNow);
    }

    fs::path dir_;
    fs::path file_;
    Log log_;
};

TEST_F(KeyValueStoreTest, ValuesKeepTheirTypeAcrossReopen) {
    struct IntCase {
        std::string key;
        int value;
    };
    struct TextCase {
        std::string key;
        std::string value;
    };
    const std::vector<IntCase> ints = {
        {"CoinsEarned", 1234}, {"negative", -7}, {"max", INT_MAX}, {"min", INT_MIN}, {"zero", 0}};
    // The text with a nul is built with its length, 3, as a plain literal would end at the nul.
    const std::vector<TextCase> texts = {
        {"Boards", "1010000000"},
        {"digits", "123"},  // must stay a text, not turn into the integer 123
        {"empty", ""},
        {"unicode", "Z\xc3\xbcrich \xe2\x9c\x93"},
        {"with nul", std::string("a\0b", 3)},
        {"", "the empty key is a key too"},
    };
    {
        auto store = open();
        for (const auto& c : ints) store->setInt(c.key, c.value);
        for (const auto& c : texts) store->setText(c.key, c.value);
        // This view has a null data pointer. SQLite takes a null pointer for NULL, so the store
        // must still write an empty text.
        store->setText("empty view", std::string_view{});
    }
    auto store = open();
    ASSERT_TRUE(store->persistent());
    for (const auto& c : ints) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(store->hasKey(c.key));
        // 99 is none of the stored numbers, so a fallback cannot pass for a value.
        EXPECT_EQ(store->getInt(c.key, 99), c.value);
        // Values are not converted: a number read as text gives the fallback, and so does "123"
        // read as a number further down.
        EXPECT_EQ(store->getText(c.key, "fallback"), "fallback");
    }
    for (const auto& c : texts) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(store->hasKey(c.key));
        EXPECT_EQ(store->getText(c.key, "fallback"), c.value);
        EXPECT_EQ(store->getInt(c.key, 99), 99);
    }
    EXPECT_TRUE(store->hasKey("empty view"));
    EXPECT_EQ(store->getText("empty view", "fallback"), "");
    EXPECT_FALSE(store->hasKey("never written"));
    EXPECT_EQ(store->getInt("never written"), 0);
    EXPECT_EQ(store->getText("never written"), "");
    // Asking for the wrong type or an absent key is ordinary use and must not be logged.
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(KeyValueStoreTest, OverwritesAndDeletesPersist) {
    {
        auto store = open();
        store->setInt("Playerlives00", 3);
        store->setInt("Playerlives00", store->getInt("Playerlives00") + 1);
        store->setInt("switches", 5);
        // A key has one value of one type: the text replaces the number, which then reads as its
        // fallback.
        store->setText("switches", "now a text");
        store->setText("gone", "x");
        store->deleteKey("gone");
        // Deleting an absent key must do no harm.
        store->deleteKey("never there");
    }
    {
        auto store = open();
        EXPECT_EQ(store->getInt("Playerlives00"), 4);
        EXPECT_EQ(store->getText("switches"), "now a text");
        EXPECT_EQ(store->getInt("switches", -1), -1);
        EXPECT_FALSE(store->hasKey("gone"));
        store->deleteAll();
        EXPECT_TRUE(store->values().empty());
        store->setInt("after", 1);
    }
    auto store = open();
    EXPECT_EQ(store->values().size(), 1u);
    EXPECT_EQ(store->getInt("after"), 1);
}

TEST_F(KeyValueStoreTest, AddedCountsStopAtTheEdgeInsteadOfWrapping) {
    // 2147483600 + 171 is 124 over INT_MAX and stops there; INT_MIN + 5 - 10 stops at INT_MIN.
    // With nothing stored the count starts from the fallback, so 3 + 1 gives 4.
    const struct {
        const char* key;
        std::optional<int> stored;
        int delta;
        int fallback;
        int expected;
    } cases[] = {
        {"CoinsEarned", 2'147'483'600, 171, 0, INT_MAX}, {"at top", INT_MAX, 1, 0, INT_MAX},
        {"just fits", INT_MAX - 1, 1, 0, INT_MAX},       {"bottom", INT_MIN + 5, -10, 0, INT_MIN},
        {"Playerlives00", std::nullopt, 1, 3, 4},        {"ordinary", 40, 7, 0, 47},
    };
    {
        auto store = open();
        store->setText("a text", "not a count");
        for (const auto& c : cases) {
            SCOPED_TRACE(c.key);
            if (c.stored) store->setInt(c.key, *c.stored);
            EXPECT_EQ(store->addInt(c.key, c.delta, c.fallback), c.expected);
        }
        EXPECT_EQ(store->addInt("a text", 5), 5) << "a text reads as the fallback";
    }
    auto store = open();
    // Read again after reopening, so it is the limited sum that was stored, not just returned.
    for (const auto& c : cases) EXPECT_EQ(store->getInt(c.key), c.expected) << c.key;
}

TEST_F(KeyValueStoreTest, WriteSurvivesSigkillRightAfterItReturns) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Log log;
        // Opened inside the child, because an SQLite connection must not be carried across a fork.
        KeyValueStore store(file_, log);
        for (int coins = 1; coins <= 50; ++coins) store.setInt("CoinsEarned", coins);
        store.setText("Boards", "1100000000");
        store.deleteKey("CoinsEarned");
        // Deleted and then set again: if the changes were not kept in order, the key would be gone
        // or hold 50.
        store.setInt("CoinsEarned", 51);
        // No destructor runs and nothing is flushed on the way out, so whatever survives was
        // handed to the system before the setters returned.
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Makes sure the child died at its own kill; an earlier crash or exit would leave the checks
    // below meaningless.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    // The log is still there: the child never got to close, so nothing was checkpointed.
    EXPECT_TRUE(fs::exists(withSuffix(file_, "-wal")));

    auto store = open();
    EXPECT_EQ(store->getInt("CoinsEarned"), 51);
    EXPECT_EQ(store->getText("Boards"), "1100000000");
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(KeyValueStoreTest, HeldChangesReachTheFileWhenTheHoldEnds) {
    // What another process sees of the file: only what was written to it.
    const auto onDisk = [this](std::string_view key) { return RawDb(file_).typeOf(key); };
    auto store = open();
    store->setInt("Gone", 1);
    store->setInt("Kept", 1);
    store->hold();
    for (int coins = 1; coins <= 40; ++coins) store->setInt("CoinsEarned", coins);
    store->setText("Boards", "1100000000");
    store->deleteKey("Gone");
    store->setInt("Kept", 2);
    EXPECT_EQ(store->getInt("CoinsEarned"), 40) << "reads see a held change at once";
    EXPECT_FALSE(store->saved());
    // A frame passing during a hold must not write: the new key is still missing and the deleted
    // one still there.
    store->frameTick();
    EXPECT_EQ(onDisk("CoinsEarned"), "missing");
    EXPECT_EQ(onDisk("Gone"), "integer");

    store->release();
    EXPECT_TRUE(store->saved());
    EXPECT_FALSE(store->holding());
    store->setInt("After", 3);  // written at once again
    EXPECT_EQ(onDisk("After"), "integer");
    // This hold is not released, so the destructor is what has to write "AtExit".
    store->hold();
    store->setInt("AtExit", 4);
    store.reset();  // the store's end is a safe point too

    store = open();
    EXPECT_EQ(store->getInt("CoinsEarned"), 40);
    EXPECT_EQ(store->getText("Boards"), "1100000000");
    EXPECT_FALSE(store->hasKey("Gone"));
    EXPECT_EQ(store->getInt("Kept"), 2);
    EXPECT_EQ(store->getInt("AtExit"), 4);
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(KeyValueStoreTest, SaveFoldsTheLogIntoTheMainFile) {
    auto store = open();
    store->setInt("FirstLaunchSent", 1);
    store->save();
    // The log stays in place while the store is open but is cut to nothing, as its content is now
    // in the main file.
    EXPECT_EQ(fs::file_size(withSuffix(file_, "-wal")), 0u);
    // A reader that ignores the log (a copy of the main file alone) sees the value.
    const fs::path copy = dir_ / "copy.sqlite";
    fs::copy_file(file_, copy);
    Log log;
    KeyValueStore fromCopy(copy, log);
    EXPECT_EQ(fromCopy.getInt("FirstLaunchSent"), 1);
}

TEST_F(KeyValueStoreTest, UnusableStoredValuesReadAsDefaultAndStayOnDisk) {
    // Creates the table; the store is closed again before the raw connection opens.
    open()->setInt("good", 1);
    {
        RawDb raw(file_);
        // The last number is 2 to the 40th: it fits SQLite's 64-bit integers but not an int, and
        // must be refused rather than cut down.
        raw.exec(
            "INSERT INTO entries VALUES('real', 3.5), ('blob', x'00ff'), ('null', NULL), "
            "('huge', 1099511627776)");
    }
    {
        auto store = open();
        EXPECT_EQ(store->getInt("good"), 1);
        for (const char* key : {"real", "blob", "null", "huge"}) {
            SCOPED_TRACE(key);
            EXPECT_TRUE(store->hasKey(key));
            EXPECT_EQ(store->getInt(key, 7), 7);
            EXPECT_EQ(store->getText(key, "d"), "d");
            // One complaint per key, though it was read twice.
            EXPECT_EQ(log_.count(std::string("key \"") + key + "\""), 1u);
        }
        EXPECT_TRUE(std::holds_alternative<KeyValueStore::Unusable>(store->values().at("real")));
    }
    RawDb raw(file_);
    EXPECT_EQ(raw.typeOf("real"), "real");
    EXPECT_EQ(raw.typeOf("blob"), "blob");
    EXPECT_EQ(raw.typeOf("null"), "null");
    EXPECT_EQ(raw.typeOf("huge"), "integer");
    // Single bad values don't condemn the file: it stays in place with the good ones.
    EXPECT_FALSE(fs::exists(withSuffix(file_, kAsideSuffix)));
}

// Each builder leaves an unusable file where the store expects its own.
struct BadFile {
    const char* name;
    void (*make)(const fs::path& file);
};

void garbage(const fs::path& file) {
    // The log is spoiled as well, to check that both files are moved.
    writeBytes(file, "these bytes were never a database, though there are a few of them");
    writeBytes(withSuffix(file, "-wal"), "and neither is this log");
}

void truncated(const fs::path& file) {
    {
        Log log;
        KeyValueStore store(file, log);
        // 300 texts of 100 characters are some 30,000 bytes, spread over several pages, so half
        // the file cannot hold them.
        for (int i = 0; i < 300; ++i) {
            store.setText("level" + std::to_string(i), std::string(100, 'x'));
        }
    }
    // A clean close folds the log into the main file and removes it. A log left here could give
    // back what the cut takes away.
    ASSERT_FALSE(fs::exists(withSuffix(file, "-wal")));
    // The header at the start survives and describes a file longer than what is left.
    fs::resize_file(file, fs::file_size(file) / 2);
}

void foreign(const fs::path& file) {
    RawDb raw(file);
    // A sound database, but another program's: it has no entries table, so a check for damage
    // alone would accept it.
    raw.exec("CREATE TABLE scores(name TEXT, score INTEGER); INSERT INTO scores VALUES('a', 1)");
}

// Valid header, damaged tree: SQLite itself finds it corrupt.
void damagedPage(const fs::path& file) {
    {
        Log log;
        KeyValueStore store(file, log);
        for (int i = 0; i < 50; ++i)
            store.setText("level" + std::to_string(i), std::string(200, 'x'));
    }
    // Opened for reading and writing together, which keeps the content; writing alone would empty
    // the file.
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    // With SQLite's usual 4096-byte pages this is 8 bytes into the second page, so the first page
    // and the file header in it stay whole.
    io.seekp(4096 + 8);
    io.write("\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f", 8);
}

class UnusableFileTest : public KeyValueStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnusableFileTest, IsMovedAsideWhole) {
    GetParam().make(file_);
    // Taken before the store sees the file, to prove later that the move changed nothing.
    const std::string oldBytes = readBytes(file_);
    const bool hadLog = fs::exists(withSuffix(file_, "-wal"));
    const std::string oldLog = hadLog ? readBytes(withSuffix(file_, "-wal")) : "";
    const fs::path aside = withSuffix(file_, kAsideSuffix);
    {
        auto store = open();
        ASSERT_TRUE(store->persistent());
        EXPECT_TRUE(store->values().empty());
        EXPECT_EQ(store->getInt("CoinsEarned"), 0);
        EXPECT_EQ(log_.count("moved it to " + aside.string() + " and started a fresh store"), 1u)
            << (log_.lines().empty() ? "no log line" : log_.lines().back());
        store->setInt("CoinsEarned", 9);
    }
    // Compared as a flag: a failure would otherwise print the whole file.
    EXPECT_TRUE(readBytes(aside) == oldBytes) << "the moved file's bytes changed";
    if (hadLog) {
        // The log has to go along with its file. Left behind, it would lie beside the fresh
        // database under the very name SQLite looks for.
        EXPECT_TRUE(readBytes(withSuffix(aside, "-wal")) == oldLog) << "its log changed";
    }

    // The fresh store is a real one: it keeps what was written and is not moved again.
    log_.clear();
    // Opening again must find 9 and log nothing; a new complaint would mean the fresh store was
    // itself taken for a bad file.
    EXPECT_EQ(open()->getInt("CoinsEarned"), 9);
    EXPECT_TRUE(log_.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableFileTest,
    ::testing::Values(BadFile{"Garbage", garbage}, BadFile{"Truncated", truncated},
                      BadFile{"Foreign", foreign}, BadFile{"DamagedPage", damagedPage}),
    [](const ::testing::TestParamInfo<BadFile>& file) { return std::string(file.param.name); });

TEST_F(KeyValueStoreTest, SecondBadFileInTheSameSecondKeepsTheFirst) {
    const fs::path first = withSuffix(file_, kAsideSuffix);
    const fs::path second = withSuffix(first, "-2");
    writeBytes(file_, "first bad file, long enough to be read as a header");
    // The move happens while the store is being built, so opening and dropping it is enough.
    open();
    writeBytes(file_, "second bad file, long enough to be read as a header");
    // The clock stands still, so the aside name is taken already; the second file gets "-2" rather
    // than overwriting the first.
    open();
    EXPECT_EQ(readBytes(first), "first bad file, long enough to be read as a header");
    EXPECT_EQ(readBytes(second), "second bad file, long enough to be read as a header");
    EXPECT_TRUE(log_.contains("moved it to " + second.string()));
}

TEST_F(KeyValueStoreTest, FileThatCannotBeCreatedKeepsValuesInMemoryAndSaysSo) {
    // A plain file stands where the folder should be, so nothing can be created beneath it.
    writeBytes(dir_ / "not-a-folder", "a file where the data folder should be");
    KeyValueStore store(KeyValueStore::fileIn(dir_ / "not-a-folder"), log_, fixedNow);
    store.setInt("CoinsEarned", 3);
    store.setText("Boards", "1100000000");
    store.save();
    // Enough ticks for a retry to come round. It fails again, and the values must stay readable
    // from memory.
    for (int i = 0; i < KeyValueStore::kRetryFrames; ++i) store.frameTick();
    EXPECT_FALSE(store.saved());
    EXPECT_EQ(store.trouble(), "Progress can't be saved: the progress file cannot be opened");
    EXPECT_EQ(store.getInt("CoinsEarned"), 3);
    EXPECT_EQ(store.getText("Boards"), "1100000000");
    EXPECT_EQ(readBytes(dir_ / "not-a-folder"), "a file where the data folder should be");
}

TEST_F(KeyValueStoreTest, NewerGamesFileIsLeftAsItIsAndNeverWritten) {
    {
        auto store = open();
        store->setInt("CoinsEarned", 5);
    }
    // The temporary connection closes at the end of this line, so the changed version number is in
    // the main file when its bytes are read next.
    RawDb(file_).exec("PRAGMA user_version=2");
    const std::string before = readBytes(file_);
    {
        auto store = open();
        EXPECT_FALSE(store->persistent());
        EXPECT_EQ(store->trouble(),
                  "Progress can't be loaded: it was saved by a newer version of the game");
        // A change and a retry are the two ways this store could be led to write; neither may
        // touch the file.
        store->setInt("CoinsEarned", 0);
        store->retry();
    }
    EXPECT_TRUE(readBytes(file_) == before) << "a newer game's file was written into";
    EXPECT_FALSE(fs::exists(withSuffix(file_, kAsideSuffix)));
}

// Another program holds the write lock for a while: the store waits it out, never moves the
// file, and every change lands once the lock goes.
TEST_F(KeyValueStoreTest, StoreLockedByAnotherProgramKeepsChangesUntilItIsFree) {
    open()->setInt("CoinsEarned", 100);
    RawDb other(file_);
    // Keeps other writers out but lets readers in, since the store's file works with a write-ahead
    // log.
    other.exec("BEGIN EXCLUSIVE");
    auto store = open();
    EXPECT_EQ(store->getInt("CoinsEarned"), 100) << "readers are not blocked by a writer";
    store->setInt("CoinsEarned", 150);  // waits out the busy timeout once, then queues
    store->setText("Boards", "1100000000");
    EXPECT_FALSE(store->saved());
    EXPECT_EQ(store->trouble(),
              "Progress can't be saved: another program is using the progress file");
    for (int i = 0; i < KeyValueStore::kRetryFrames; ++i) store->frameTick();
    EXPECT_FALSE(store->saved());
    other.exec("COMMIT");
    // The lock is gone, and the ticks alone must get the queued changes written, without a call to
    // retry().
    for (int i = 0; i < KeyValueStore::kRetryFrames; ++i) store->frameTick();
    EXPECT_TRUE(store->saved());
    EXPECT_EQ(store->trouble(), "");
    // Dropped first: with store = open() alone, the new store would be opened while the old one
    // was still alive.
    store.reset();
    store = open();
    EXPECT_EQ(store->getInt("CoinsEarned"), 150);
    EXPECT_EQ(store->getText("Boards"), "1100000000");
    EXPECT_FALSE(fs::exists(withSuffix(file_, kAsideSuffix)));
}

// A program that keeps the file locked even against readers: the store reads what the main
// file holds, and writes the changes on top of it once the program lets go.
TEST_F(KeyValueStoreTest, StoreLockedAgainstReadersIsReadAndWrittenLater) {
    open()->setInt("CoinsEarned", 2933);
    auto other = std::make_unique<RawDb>(file_);
    // Setting each value to itself changes no data but makes the transaction really write. In this
    // locking mode the connection then shuts out readers as well.
    other->exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE entries SET value=value");
    auto store = open();
    EXPECT_EQ(store->getInt("CoinsEarned"), 2933);
    EXPECT_EQ(store->trouble(),
              "Progress can't be saved: another program is using the progress file");
    // The sum is built on the value read past the lock: 2933 + 286 = 3219. A read that fell back
    // to 0 would save 286 over the player's coins.
    store->setInt("CoinsEarned", store->getInt("CoinsEarned") + 286);
    store->retry();
    EXPECT_FALSE(store->saved());
    other->exec("COMMIT");
    // In exclusive locking mode a commit does not give up the lock; closing the connection does.
    other.reset();
    store->retry();
    EXPECT_TRUE(store->saved()) << store->trouble();
    store.reset();
    EXPECT_EQ(open()->getInt("CoinsEarned"), 2933 + 286);
    EXPECT_FALSE(fs::exists(withSuffix(file_, kAsideSuffix)));
}

}  // namespace
}  // namespace lr
