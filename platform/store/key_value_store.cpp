#include "platform/store/key_value_store.h"

#include <sqlite3.h>

#include <cstdint>
#include <ctime>
#include <limits>
#include <system_error>

#include "platform/core/log.h"

namespace lr {
namespace {

namespace fs = std::filesystem;

// Marks our files so a database of some other program found under our name is recognised as
// foreign instead of being written into. user_version numbers the layout for later changes.
constexpr int kApplicationId = 0x4c52504b;
constexpr int kSchemaVersion = 1;

// A second copy of the game on the same file waits this long for a lock instead of failing.
constexpr int kBusyTimeoutMs = 2000;

// WAL with synchronous=NORMAL: a commit is appended to the write-ahead log before the call
// returns, so it lives in the operating system's file cache the moment the write is done and a
// killed process loses nothing. What NORMAL gives up is the fsync per commit, so a power cut
// may lose the last few writes (never the file's consistency). FULL would close that gap at
// the price of an fsync on every coin count, which stalls a frame on phone flash; the one
// moment that must survive the machine going down calls save(), which syncs.
constexpr const char* kPragmas = "PRAGMA synchronous=NORMAL;";

constexpr const char* kUpsert =
    "INSERT INTO entries(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value=excluded.value";

std::string errorOf(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

// SQLite binds a null pointer as SQL NULL, and an empty string_view may well have one.
const char* textOf(std::string_view s) {
    return s.data() ? s.data() : "";
}

// Runs `sql` and hands back the first column of its first row (empty when there is none).
std::string firstText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return errorOf(db);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, sqlite3_finalize);
    const int rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(stmt.get(), 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
        return {};
    }
    if (rc == SQLITE_DONE) {
        out.clear();
        return {};
    }
    return errorOf(db);
}

std::string exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return {};
    std::string why = message ? message : errorOf(db);
    sqlite3_free(message);
    return why;
}

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path out = file;
    out += suffix;
    return out;
}

constexpr std::string_view kCompanions[] = {"-wal", "-shm", "-journal"};

}  // namespace

void KeyValueStore::DbCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void KeyValueStore::StmtFinalizer::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

KeyValueStore::KeyValueStore(const fs::path& file, Log& log, Clock clock)
    : file_(file), log_(&log), clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return std::chrono::system_clock::now(); };
    std::error_code ec;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);

    std::string why = tryOpen();
    if (why.empty()) return;
    closeDb();
    if (!moveAside(why)) return;
    why = tryOpen();
    if (why.empty()) return;
    closeDb();
    log_->write("store: cannot start a fresh store at " + file_.string() + " (" + why +
                "); progress of this session will not be kept");
}

KeyValueStore::~KeyValueStore() {
    closeDb();
}

void KeyValueStore::closeDb() {
    put_.reset();
    delete_.reset();
    deleteAll_.reset();
    db_.reset();
}

std::string KeyValueStore::tryOpen() {
    values_.clear();
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file_.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(raw);  // a failed open still hands out a handle that must be closed
    if (rc != SQLITE_OK) return errorOf(db_.get());
    sqlite3_extended_result_codes(db_.get(), 1);
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
    // Closing checkpoints the log into the main file; a file we are about to reject must not
    // be written into, so that stays off until the file has passed every check.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Everything up to configure() only reads, so a file we reject leaves with its bytes intact.
    bool fresh = false;
    if (auto why = checkFile(fresh); !why.empty()) return why;
    if (auto why = configure(); !why.empty()) return why;
    if (fresh) {
        if (auto why = createSchema(); !why.empty()) return why;
    }
    if (auto why = prepareStatements(); !why.empty()) return why;
    if (auto why = loadValues(); !why.empty()) return why;
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {};
}

std::string KeyValueStore::checkFile(bool& fresh) {
    std::string result;
    if (auto why = firstText(db_.get(), "PRAGMA quick_check", result); !why.empty()) return why;
    if (result != "ok") return "integrity check: " + result;
    std::string objects;
    std::string appId;
    std::string version;
    for (auto [sql, out] :
         {std::pair{"SELECT count(*) FROM sqlite_schema", &objects},
          std::pair{"PRAGMA application_id", &appId}, std::pair{"PRAGMA user_version", &version}}) {
        if (auto why = firstText(db_.get(), sql, *out); !why.empty()) return why;
    }
    fresh = objects == "0" && appId == "0" && version == "0";
    if (fresh) return {};
    if (appId != std::to_string(kApplicationId)) {
        return "not a progress store (application id " + appId + ")";
    }
    if (version != std::to_string(kSchemaVersion)) return "unknown layout version " + version;
    return {};
}

std::string KeyValueStore::configure() {
    std::string mode;
    if (auto why = firstText(db_.get(), "PRAGMA journal_mode=WAL", mode); !why.empty()) return why;
    if (mode != "wal") return "journal mode stays " + mode;
    return exec(db_.get(), kPragmas);
}

std::string KeyValueStore::createSchema() {
    // The value column has no declared type, so each row keeps the type it was written with
    // and an integer never comes back as a text or the other way round.
    const std::string create =
        "BEGIN;"
        "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
        "PRAGMA application_id=" +
        std::to_string(kApplicationId) +
        ";"
        "PRAGMA user_version=" +
        std::to_string(kSchemaVersion) +
        ";"
        "COMMIT;";
    return exec(db_.get(), create.c_str());
}

std::string KeyValueStore::prepareStatements() {
    const auto prepare = [this](const char* sql, Stmt& out) {
        sqlite3_stmt* raw = nullptr;
        const int rc =
            sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        out.reset(raw);
        return rc == SQLITE_OK;
    };
    // Preparing also proves the table has the columns we use.
    if (!prepare(kUpsert, put_) || !prepare("DELETE FROM entries WHERE key=?1", delete_) ||
        !prepare("DELETE FROM entries", deleteAll_)) {
        return "wrong layout: " + errorOf(db_.get());
    }
    return {};
}

std::string KeyValueStore::loadValues() {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_.get(), "SELECT key, value FROM entries", -1, &raw, nullptr) !=
        SQLITE_OK) {
        return "wrong layout: " + errorOf(db_.get());
    }
    Stmt select(raw);
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* keyText = sqlite3_column_text(select.get(), 0);
        if (!keyText) continue;  // NOT NULL forbids it; a hand-edited file is not worth more
        std::string key(reinterpret_cast<const char*>(keyText),
                        static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        switch (sqlite3_column_type(select.get(), 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 n = sqlite3_column_int64(select.get(), 1);
                if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
                    values_.emplace(std::move(key), static_cast<int>(n));
                    continue;
                }
                log_->write("store: key \"" + key + "\" holds " + std::to_string(n) +
                            ", beyond a 32-bit integer; it reads as the default until rewritten");
                break;
            }
            case SQLITE_TEXT: {
                const auto* text = sqlite3_column_text(select.get(), 1);
                values_.emplace(
                    std::move(key),
                    std::string(reinterpret_cast<const char*>(text),
                                static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 1))));
                continue;
            }
            default:
                log_->write("store: key \"" + key +
                            "\" holds neither an integer nor a text; it reads as the default "
                            "until rewritten");
                break;
        }
        values_.emplace(std::move(key), Unusable{});
    }
    if (rc != SQLITE_DONE) return errorOf(db_.get());
    return {};
}

fs::path KeyValueStore::asideName() const {
    const std::time_t now = std::chrono::system_clock::to_time_t(clock_());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const fs::path base = withSuffix(file_, std::string(".corrupt-") + stamp);
    const auto taken = [](const fs::path& candidate) {
        std::error_code ec;
        if (fs::exists(fs::symlink_status(candidate, ec))) return true;
        for (auto suffix : kCompanions) {
            if (fs::exists(fs::symlink_status(withSuffix(candidate, suffix), ec))) return true;
        }
        return false;
    };
    fs::path candidate = base;
    for (int n = 2; taken(candidate); ++n) candidate = withSuffix(base, "-" + std::to_string(n));
    return candidate;
}

bool KeyValueStore::moveAside(const std::string& why) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file_, ec))) {
        log_->write("store: cannot create " + file_.string() + " (" + why +
                    "); progress of this session will not be kept");
        return false;
    }
    const fs::path aside = asideName();
    fs::rename(file_, aside, ec);
    if (ec) {
        log_->write("store: " + file_.string() + " is unusable (" + why +
                    ") and cannot be moved aside (" + ec.message() +
                    "); progress of this session will not be kept");
        return false;
    }
    bool moved = true;
    for (auto suffix : kCompanions) {
        const fs::path companion = withSuffix(file_, suffix);
        if (!fs::exists(fs::symlink_status(companion, ec))) continue;
        fs::rename(companion, withSuffix(aside, suffix), ec);
        if (ec) {
            // A stale log left beside a fresh file would be replayed into it.
            log_->write("store: cannot move " + companion.string() + " aside (" + ec.message() +
                        "); progress of this session will not be kept");
            moved = false;
        }
    }
    if (moved) {
        log_->write("store: " + file_.string() + " was unusable (" + why + "); moved it to " +
                    aside.string() + " and started a fresh store");
    }
    return moved;
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : fallback;
}

std::string KeyValueStore::getText(std::string_view key, std::string_view fallback) const {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        if (const auto* value = std::get_if<std::string>(&it->second)) return *value;
    }
    return std::string(fallback);
}

bool KeyValueStore::hasKey(std::string_view key) const {
    return values_.contains(key);
}

void KeyValueStore::cache(std::string_view key, Value value) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

void KeyValueStore::setInt(std::string_view key, int value) {
    cache(key, value);
    if (!db_) return;
    sqlite3_bind_text(put_.get(), 1, textOf(key), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(put_.get(), 2, value);
    run(put_.get(), key);
}

void KeyValueStore::setText(std::string_view key, std::string_view value) {
    cache(key, std::string(value));
    if (!db_) return;
    sqlite3_bind_text(put_.get(), 1, textOf(key), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(put_.get(), 2, textOf(value), static_cast<int>(value.size()), SQLITE_STATIC);
    run(put_.get(), key);
}

void KeyValueStore::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    if (!db_) return;
    sqlite3_bind_text(delete_.get(), 1, textOf(key), static_cast<int>(key.size()), SQLITE_STATIC);
    run(delete_.get(), key);
}

void KeyValueStore::deleteAll() {
    values_.clear();
    if (!db_) return;
    run(deleteAll_.get(), "(every key)");
}

void KeyValueStore::run(sqlite3_stmt* stmt, std::string_view key) {
    // The cache already holds the new state, so the game sees one consistent store for the
    // rest of the session even when the disk refuses the change.
    if (sqlite3_step(stmt) != SQLITE_DONE) {
        log_->write("store: cannot write \"" + std::string(key) + "\" to " + file_.string() + " (" +
                    errorOf(db_.get()) + "); the change holds for this session only");
    }
    sqlite3_reset(stmt);
}

void KeyValueStore::save() {
    if (!db_) return;
    const int rc =
        sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        log_->write("store: cannot checkpoint " + file_.string() + " (" + errorOf(db_.get()) +
                    "); written values are kept but may not survive a power cut yet");
    }
}

}  // namespace lr
