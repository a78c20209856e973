#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/store/store_fault.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lr {

class Log;

/// The persistent key-value store the game keeps its progress in: a text key maps to one
/// value, either a 32-bit integer or a text, in one SQLite file.
///
/// Every write is its own transaction and is on disk (in the write-ahead log) when the call
/// returns, so a process killed right after a write keeps the value (outside a hold(), which
/// keeps changes in memory until it ends). Reads come from an in-memory copy loaded at open
/// and never touch the disk.
///
/// The store reports no errors to the game; it tells real damage from passing trouble:
/// - A file SQLite reports as corrupt or not a database, or another program's database, is
///   renamed to `<file>.corrupt-YYYYMMDD-HHMMSS` (UTC; its -wal and -shm go along, a numeric
///   suffix keeps names unique) with its bytes intact, the log and notice() say where it went,
///   and a fresh store starts. No file is ever deleted.
/// - Trouble (a full disk, an I/O error, a lock held by another program, a read-only folder)
///   never moves or empties the file. The store goes on with what it could read, keeps every
///   change in memory, retries the writes (retry(), and every kRetryFrames frameTick() calls)
///   and says why in trouble() until they are on disk.
/// - A file it cannot read at all for such trouble, or one a newer game wrote, is sealed: it is
///   never written this session, so what it holds is there for the next launch.
/// Stored values the store cannot use (a real number, a blob, an integer beyond 32 bits) are
/// logged, left untouched on disk, and read as the caller's default.
///
/// Main thread only.
class KeyValueStore {
public:
    /// The file the game keeps its progress in, inside the data folder (`--data-dir`).
    static constexpr std::string_view kFileName = "progress.sqlite";

    /// Where the store sits inside `dataDir`.
    static std::filesystem::path fileIn(const std::filesystem::path& dataDir) {
        return dataDir / kFileName;
    }

    /// frameTick() calls between two retries of unsaved writes: two seconds at 60 frames a
    /// second, often enough that a freed disk is used soon, rarely enough that a sick one does
    /// not cost every frame an attempt.
    static constexpr int kRetryFrames = 120;

    /// Gives the time that names a moved-aside file; the system clock unless a test fixes it.
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    /// A value the store holds but cannot hand out as an integer or a text.
    struct Unusable {
        bool operator==(const Unusable&) const = default;
    };
    using Value = std::variant<int, std::string, Unusable>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Opens the store kept in the file `file` (usually `fileIn(dataDir)`), creating it and its
    /// folder when missing. `log` must outlive the store.
    KeyValueStore(const std::filesystem::path& file, Log& log, Clock clock = {});
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// The integer under `key`, or `fallback` when the key is missing or holds a text.
    int getInt(std::string_view key, int fallback = 0) const;
    /// The text under `key`, or `fallback` when the key is missing or holds an integer.
    std::string getText(std::string_view key, std::string_view fallback = "") const;
    /// Whether `key` holds any value, of either type.
    bool hasKey(std::string_view key) const;

    /// Stores `value` under `key`, replacing a value of either type; durable on return.
    void setInt(std::string_view key, int value);
    /// Stores `value` under `key`, replacing a value of either type; durable on return.
    void setText(std::string_view key, std::string_view value);
    /// Adds `delta` to the integer under `key` (to `fallback` when the key is missing or holds
    /// a text) and stores the sum, held at the largest or smallest int instead of wrapping.
    /// Returns what was stored; durable on return, like setInt().
    int addInt(std::string_view key, int delta, int fallback = 0);
    /// Removes `key`; durable on return. A missing key is not an error.
    void deleteKey(std::string_view key);
    /// Removes every key; durable on return.
    void deleteAll();

    /// Copies the write-ahead log into the main file and syncs both, so everything written so
    /// far also survives a power cut. Writes are already safe against a killed process without
    /// it; this is for the rare moment that must not be lost even to the machine going down.
    void save();

    /// From now on changes are kept in memory (reads see them at once) and reach the file only
    /// when the hold ends: a run holds them, so none of its frames waits on the disk or has
    /// SQLite take from the heap, and lets go at its safe points. Holds do not nest; the store
    /// writes what it holds when it is destroyed, and save() writes it too.
    void hold();
    /// Ends the hold and writes everything held, in one transaction.
    void release();
    bool holding() const { return holding_; }

    /// Tries the writes that have not reached the file yet, now. Does nothing when all are
    /// saved or the file is sealed.
    void retry();
    /// Called once a frame (by StoreSystem): retries unsaved writes every kRetryFrames calls.
    void frameTick();

    /// Every key with its value, in key order (for the end-of-run summary).
    const Values& values() const { return values_; }

    /// Whether every value the game has written is in the file.
    bool saved() const { return !unwritten() && heldCount_ == 0; }
    /// Whether values can reach a file this session (false once the file is sealed).
    bool persistent() const { return link_ != Link::Sealed; }
    /// For the player, while writes are failing or the file is sealed: one line such as
    /// "Progress can't be saved: the disk is full". Empty while everything is saved.
    const std::string& trouble() const { return trouble_; }
    /// For the player, once: where a damaged file was moved to. Empty when nothing was moved.
    const std::string& notice() const { return notice_; }

    const std::filesystem::path& file() const { return file_; }

private:
    /// Whether the store holds a connection it can write through.
    enum class Link {
        Open,     ///< writable; pending changes (if any) are retried through it
        Waiting,  ///< no writable connection yet; retries open the file again
        Sealed,   ///< never written this session (unreadable, or a newer game's)
    };
    /// A change not yet in the file: a value, or nothing for a deleted key.
    using Pending = std::map<std::string, std::optional<Value>, std::less<>>;

private:
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StmtFinalizer {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Db = std::unique_ptr<sqlite3, DbCloser>;
    using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

    void openAtStart();
    /// Opens `file_` for writing and loads it into `out`; on a fault leaves the store closed.
    StoreFault openWritable(Values& out);
    /// Opens `file_` read-only and loads it into `out` (the fallback when writing is refused).
    StoreFault readOnly(Values& out);
    StoreFault openDb(const char* name, int flags);
    StoreFault checkFile(bool& fresh);
    StoreFault configure();
    StoreFault createSchema();
    StoreFault prepareStatements();
    StoreFault loadValues(Values& out);
    StoreFault faultOf(int rc) const;
    /// Renames the unusable file and its companions; false when any of them stays in place.
    bool moveAside(const StoreFault& why);
    std::filesystem::path asideName() const;
    /// Sets a damaged file aside and opens a fresh one that every cached value goes into.
    void replaceDamaged(const StoreFault& why);
    void seal(std::string trouble);
    void closeDb();
    void cache(std::string_view key, Value value);
    void change(std::string_view key, std::optional<Value> value);
    /// Writes the pending changes (one statement, or a transaction for several).
    StoreFault writePending();
    StoreFault step(sqlite3_stmt* stmt);
    StoreFault writeOne(std::string_view key, const std::optional<Value>& value);
    void flush();
    /// Pending changes wait for a retry (held ones do not count).
    bool unwritten() const { return !pending_.empty() || pendingClear_ || link_ != Link::Open; }
    void noteHeld(std::string_view key);
    /// Hands the held changes to the pending ones.
    void takeHeld();
    /// As takeHeld(), and writes them.
    void writeHeld();
    void reopen();
    void noteFault(const StoreFault& fault);
    void noteSaved();

    std::filesystem::path file_;
    Log* log_;
    Clock clock_;
    Db db_;
    Stmt put_;
    Stmt delete_;
    Stmt deleteAll_;
    Values values_;
    Pending pending_;
    bool pendingClear_ = false;  ///< every key is to go before pending_ is written
    /// Keys changed while held, each once, in the first heldCount_ slots. The slots are made
    /// with room for a key up front, so holding a change takes nothing from the heap.
    std::vector<std::string> heldKeys_;
    std::size_t heldCount_ = 0;
    static constexpr std::size_t kHeldRoom = 32;
    static constexpr std::size_t kKeyRoom = 48;
    bool holding_ = false;
    Link link_ = Link::Waiting;
    StoreFault lastFault_;
    std::string trouble_;
    std::string notice_;
    int framesToRetry_ = kRetryFrames;
    bool replacing_ = false;  ///< a damaged file is being replaced (no second one meanwhile)
};

}  // namespace lr
