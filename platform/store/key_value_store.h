#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace lr {

class Log;

/// The persistent key-value store the game keeps its progress in: a text key maps to one
/// value, either a 32-bit integer or a text, in one SQLite file.
///
/// Every write is its own transaction and is on disk (in the write-ahead log) when the call
/// returns, so a process killed right after a write keeps the value. Reads come from an
/// in-memory copy loaded at open and never touch the disk.
///
/// The store reports no errors to the game. A file that cannot be opened, is not a database,
/// fails its integrity check or holds another schema is renamed to
/// `<file>.corrupt-YYYYMMDD-HHMMSS` (UTC; its -wal and -shm go along, a numeric suffix keeps
/// names unique), the log says so, and a fresh store starts; no file is ever deleted. If not
/// even a fresh file can be made, the store keeps values in memory for this process only and
/// says so in the log. Stored values the store cannot use (a real number, a blob, an integer
/// beyond 32 bits) are logged, left untouched on disk, and read as the caller's default.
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
    /// Removes `key`; durable on return. A missing key is not an error.
    void deleteKey(std::string_view key);
    /// Removes every key; durable on return.
    void deleteAll();

    /// Copies the write-ahead log into the main file and syncs both, so everything written so
    /// far also survives a power cut. Writes are already safe against a killed process without
    /// it; this is for the rare moment that must not be lost even to the machine going down.
    void save();

    /// Every key with its value, in key order (for the end-of-run summary).
    const Values& values() const { return values_; }

    /// Whether values reach a file (false when the store fell back to memory only).
    bool persistent() const { return db_ != nullptr; }

    const std::filesystem::path& file() const { return file_; }

private:
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StmtFinalizer {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Db = std::unique_ptr<sqlite3, DbCloser>;
    using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

    /// Opens `file_` and loads it; on failure returns why and leaves the store closed.
    std::string tryOpen();
    std::string checkFile(bool& fresh);
    std::string configure();
    std::string createSchema();
    std::string prepareStatements();
    std::string loadValues();
    /// Renames the unusable file and its companions; false when any of them stays in place.
    bool moveAside(const std::string& why);
    std::filesystem::path asideName() const;
    void closeDb();
    void cache(std::string_view key, Value value);
    void run(sqlite3_stmt* stmt, std::string_view key);

    std::filesystem::path file_;
    Log* log_;
    Clock clock_;
    Db db_;
    Stmt put_;
    Stmt delete_;
    Stmt deleteAll_;
    Values values_;
};

}  // namespace lr
