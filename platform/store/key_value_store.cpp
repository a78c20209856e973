#include "platform/store/key_value_store.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <limits>
#include <system_error>

#include "platform/core/log.h"
#include "platform/core/saturating.h"

namespace lr {
namespace {

namespace fs = std::filesystem;

// Marks our files so a database of some other program found under our name is recognised as
// foreign instead of being written into. user_version numbers the layout for later changes.
constexpr int kApplicationId = 0x4c52504b;
constexpr int kSchemaVersion = 1;

// A second copy of the game on the same file waits this long for a lock instead of failing.
constexpr int kBusyTimeoutMs = 2000;
// A retry in the frame loop waits only this long: the next retry comes soon enough.
constexpr int kRetryBusyTimeoutMs = 50;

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

// Runs `sql` and hands back the first column of its first row (empty when there is none);
// returns SQLite's result code, SQLITE_OK when it worked.
int firstText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* raw = nullptr;
    if (int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr); rc != SQLITE_OK) return rc;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, sqlite3_finalize);
    const int rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(stmt.get(), 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
        return SQLITE_OK;
    }
    if (rc == SQLITE_DONE) {
        out.clear();
        return SQLITE_OK;
    }
    return rc;
}

int exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// A statement that does not prepare on a file that passed its checks means the table is not
// ours; a plain SQLite error (a lock, the disk) stays what it is.
StoreFault layoutFault(sqlite3* db, int rc) {
    if ((rc & 0xff) == SQLITE_ERROR) {
        return {StoreFault::Kind::Corrupt, std::string("wrong layout: ") + errorOf(db)};
    }
    return StoreFault::fromSqlite(rc, errorOf(db));
}

// The value in column 1 of `row`, or Unusable (and a log line) for what the game cannot read.
KeyValueStore::Value readValue(sqlite3_stmt* row, const std::string& key, Log& log) {
    switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 n = sqlite3_column_int64(row, 1);
            if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
                return static_cast<int>(n);
            }
            log.write("store: key \"" + key + "\" holds " + std::to_string(n) +
                      ", beyond a 32-bit integer; it reads as the default until rewritten");
            return KeyValueStore::Unusable{};
        }
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
            return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
        }
        default:
            log.write("store: key \"" + key +
                      "\" holds neither an integer nor a text; it reads as the default until "
                      "rewritten");
            return KeyValueStore::Unusable{};
    }
}

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path out = file;
    out += suffix;
    return out;
}

// The file as an SQLite URI that reads it without locks or a log: only for a file no one else
// writes and whose log is empty.
std::string immutableUri(const fs::path& file) {
    std::string uri = "file:";
    for (char c : file.string()) {
        if (c == '?' || c == '#' || c == '%') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            uri += {'%', kHex[byte >> 4], kHex[byte & 15]};
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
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
    heldKeys_.resize(kHeldRoom);
    for (std::string& key : heldKeys_) key.reserve(kKeyRoom);
    openAtStart();
}

KeyValueStore::~KeyValueStore() {
    release();
    if (!saved() && link_ != Link::Sealed) retry();
    if (!pending_.empty() || pendingClear_) {
        log_->write("store: " + std::to_string(pending_.size()) + " change(s) never reached " +
                    file_.string() + " (" + std::string(lastFault_.playerReason()) +
                    "); they are lost");
    }
    closeDb();
}

void KeyValueStore::openAtStart() {
    Values disk;
    StoreFault fault = openWritable(disk);
    if (fault.corrupt()) {
        closeDb();
        if (!moveAside(fault))
            return seal(
                "Progress can't be saved: the damaged progress file "
                "could not be moved aside");
        fault = openWritable(disk);
    }
    if (fault.ok()) {
        values_ = std::move(disk);
        link_ = Link::Open;
        return;
    }
    closeDb();
    if (fault.kind() == StoreFault::Kind::Newer) {
        log_->write("store: " + file_.string() + " has " + fault.detail() +
                    "; it is left as it is and progress of this session will not be kept");
        return seal("Progress can't be loaded: " + std::string(fault.playerReason()));
    }
    // Trouble: go on with what can be read, and keep trying to write.
    disk.clear();
    const StoreFault readFault = readOnly(disk);
    closeDb();
    std::error_code ec;
    const bool nothingThere = !fs::exists(file_, ec) || fs::file_size(file_, ec) == 0;
    if (!readFault.ok() && !nothingThere) {
        log_->write("store: cannot read " + file_.string() + " (" + fault.detail() + "; " +
                    readFault.detail() +
                    "); it is left as it is and progress of this session will not be kept");
        return seal("Progress can't be loaded: " + std::string(fault.playerReason()));
    }
    values_ = std::move(disk);
    link_ = Link::Waiting;
    noteFault(fault);
}

void KeyValueStore::seal(std::string trouble) {
    closeDb();
    link_ = Link::Sealed;
    trouble_ = std::move(trouble);
}

void KeyValueStore::closeDb() {
    put_.reset();
    delete_.reset();
    deleteAll_.reset();
    db_.reset();
}

StoreFault KeyValueStore::faultOf(int rc) const {
    StoreFault fault = StoreFault::fromSqlite(rc, errorOf(db_.get()));
    // Some writes (the log's, the shared memory's) report a full or read-only disk as a plain
    // I/O error; the operating system's own code says which.
    const int os = db_ ? sqlite3_system_errno(db_.get()) : 0;
    if (fault.kind() == StoreFault::Kind::Io || fault.kind() == StoreFault::Kind::Other) {
        if (os == ENOSPC || os == EDQUOT) return {StoreFault::Kind::Full, fault.detail()};
        if (os == EROFS || os == EACCES || os == EPERM) {
            return {StoreFault::Kind::ReadOnly, fault.detail()};
        }
    }
    return fault;
}

StoreFault KeyValueStore::openDb(const char* name, int flags) {
    closeDb();
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name, &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(raw);  // a failed open still hands out a handle that must be closed
    if (rc != SQLITE_OK) return faultOf(rc);
    sqlite3_extended_result_codes(db_.get(), 1);
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
    // Closing checkpoints the log into the main file; a file we are about to reject must not
    // be written into, so that stays off until the file has passed every check.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return {};
}

StoreFault KeyValueStore::openWritable(Values& out) {
    out.clear();
    if (auto fault = openDb(file_.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        !fault.ok()) {
        return fault;
    }
    // A read-only disk still opens, quietly read-only; its first write would fail anyway.
    if (sqlite3_db_readonly(db_.get(), "main") == 1) {
        return {StoreFault::Kind::ReadOnly, "opened read-only"};
    }
    // Everything up to configure() only reads, so a file we reject leaves with its bytes intact.
    bool fresh = false;
    if (auto fault = checkFile(fresh); !fault.ok()) return fault;
    if (auto fault = configure(); !fault.ok()) return fault;
    if (fresh) {
        if (auto fault = createSchema(); !fault.ok()) return fault;
    }
    if (auto fault = prepareStatements(); !fault.ok()) return fault;
    if (auto fault = loadValues(out); !fault.ok()) return fault;
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {};
}

StoreFault KeyValueStore::readOnly(Values& out) {
    out.clear();
    bool fresh = false;
    StoreFault fault = openDb(file_.c_str(), SQLITE_OPEN_READONLY);
    if (fault.ok()) fault = checkFile(fresh);
    // A WAL file needs its shared-memory file even to be read, and a full or read-only disk
    // may not let SQLite make one. With no log beside it everything is in the main file, and
    // SQLite may read that as it stands.
    std::error_code ec;
    const fs::path log = withSuffix(file_, "-wal");
    if (!fault.ok() && !fault.corrupt() && (!fs::exists(log, ec) || fs::file_size(log, ec) == 0)) {
        fault = openDb(immutableUri(file_).c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        if (fault.ok()) fault = checkFile(fresh);
    }
    if (!fault.ok() || fresh) return fault;
    return loadValues(out);
}

StoreFault KeyValueStore::checkFile(bool& fresh) {
    std::string result;
    if (int rc = firstText(db_.get(), "PRAGMA quick_check", result); rc != SQLITE_OK) {
        return faultOf(rc);
    }
    if (result != "ok") return {StoreFault::Kind::Corrupt, "integrity check: " + result};
    std::string objects;
    std::string appId;
    std::string version;
    for (auto [sql, out] :
         {std::pair{"SELECT count(*) FROM sqlite_schema", &objects},
          std::pair{"PRAGMA application_id", &appId}, std::pair{"PRAGMA user_version", &version}}) {
        if (int rc = firstText(db_.get(), sql, *out); rc != SQLITE_OK) return faultOf(rc);
    }
    fresh = objects == "0" && appId == "0" && version == "0";
    if (fresh) return {};
    if (appId != std::to_string(kApplicationId)) {
        // Another program's database under our name holds none of the player's progress.
        return {StoreFault::Kind::Corrupt, "not a progress store (application id " + appId + ")"};
    }
    if (version != std::to_string(kSchemaVersion)) {
        return {StoreFault::Kind::Newer, "unknown layout version " + version};
    }
    return {};
}

StoreFault KeyValueStore::configure() {
    std::string mode;
    if (int rc = firstText(db_.get(), "PRAGMA journal_mode=WAL", mode); rc != SQLITE_OK) {
        return faultOf(rc);
    }
    if (mode != "wal") return {StoreFault::Kind::Other, "journal mode stays " + mode};
    return faultOf(exec(db_.get(), kPragmas));
}

StoreFault KeyValueStore::createSchema() {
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
    const int rc = exec(db_.get(), create.c_str());
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(db_.get())) exec(db_.get(), "ROLLBACK");
    return faultOf(rc);
}

StoreFault KeyValueStore::prepareStatements() {
    const auto prepare = [this](const char* sql, Stmt& out) {
        sqlite3_stmt* raw = nullptr;
        const int rc =
            sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        out.reset(raw);
        return rc;
    };
    // Preparing also proves the table has the columns we use.
    for (auto [sql, stmt] :
         {std::pair{kUpsert, &put_}, std::pair{"DELETE FROM entries WHERE key=?1", &delete_},
          std::pair{"DELETE FROM entries", &deleteAll_}}) {
        if (int rc = prepare(sql, *stmt); rc != SQLITE_OK) return layoutFault(db_.get(), rc);
    }
    return {};
}

StoreFault KeyValueStore::loadValues(Values& out) {
    sqlite3_stmt* raw = nullptr;
    if (int rc = sqlite3_prepare_v2(db_.get(), "SELECT key, value FROM entries", -1, &raw, nullptr);
        rc != SQLITE_OK) {
        return layoutFault(db_.get(), rc);
    }
    Stmt select(raw);
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* keyText = sqlite3_column_text(select.get(), 0);
        if (!keyText) continue;  // NOT NULL forbids it; a hand-edited file is not worth more
        std::string key(reinterpret_cast<const char*>(keyText),
                        static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        out.insert_or_assign(key, readValue(select.get(), key, *log_));
    }
    if (rc != SQLITE_DONE) return faultOf(rc);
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

bool KeyValueStore::moveAside(const StoreFault& why) {
    std::error_code ec;
    const fs::path aside = asideName();
    fs::rename(file_, aside, ec);
    if (ec) {
        log_->write("store: " + file_.string() + " is damaged (" + why.detail() +
                    ") and cannot be moved aside (" + ec.message() +
                    "); it is left as it is and progress of this session will not be kept");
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
        log_->write("store: " + file_.string() + " was damaged (" + why.detail() +
                    "); moved it to " + aside.string() + " and started a fresh store");
        notice_ = "The progress file was damaged; it was moved to " + aside.string();
    }
    return moved;
}

void KeyValueStore::replaceDamaged(const StoreFault& why) {
    closeDb();
    // A fresh file found damaged at once means the disk itself is failing: setting file after
    // file aside would never end.
    if (replacing_ || !moveAside(why)) {
        return seal("Progress can't be saved: the progress file is damaged");
    }
    replacing_ = true;
    // Everything the game holds goes into the fresh file; values it could not use stay with
    // the damaged one.
    pending_.clear();
    pendingClear_ = true;
    for (const auto& [key, value] : values_) {
        if (!std::holds_alternative<Unusable>(value)) pending_.emplace(key, value);
    }
    link_ = Link::Waiting;
    reopen();
    replacing_ = false;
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

void KeyValueStore::change(std::string_view key, std::optional<Value> value) {
    // The cache holds the change already; the key alone says what to write at the release.
    if (holding_) return noteHeld(key);
    // The usual change, with everything before it saved, goes straight to the file: a write
    // mid-run (a key picked up, a mission's reward) then takes nothing from the heap.
    if (link_ == Link::Open && pending_.empty() && !pendingClear_) {
        const StoreFault fault = writeOne(key, value);
        if (fault.ok()) return noteSaved();
        // The cache holds the change already; a damaged file is rebuilt from it.
        if (fault.corrupt()) return replaceDamaged(fault);
        pending_.emplace(std::string(key), std::move(value));
        return noteFault(fault);
    }
    const auto it = pending_.find(key);
    if (it != pending_.end()) {
        it->second = std::move(value);
    } else {
        pending_.emplace(std::string(key), std::move(value));
    }
    // While earlier changes wait for a retry, a new one waits with them: trying each write
    // on a sick disk would stall every frame that writes.
    if (link_ == Link::Open && (pending_.size() == 1 && !pendingClear_)) flush();
}

void KeyValueStore::setInt(std::string_view key, int value) {
    cache(key, value);
    change(key, value);
}

int KeyValueStore::addInt(std::string_view key, int delta, int fallback) {
    const int sum = saturatingAdd(getInt(key, fallback), delta);
    setInt(key, sum);
    return sum;
}

void KeyValueStore::setText(std::string_view key, std::string_view value) {
    cache(key, std::string(value));
    change(key, std::string(value));
}

void KeyValueStore::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    change(key, std::nullopt);
}

void KeyValueStore::deleteAll() {
    heldCount_ = 0;  // nothing held outlives the clear
    values_.clear();
    pending_.clear();
    pendingClear_ = true;
    if (link_ == Link::Open) flush();
}

StoreFault KeyValueStore::step(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE ? StoreFault{} : faultOf(rc);
}

StoreFault KeyValueStore::writeOne(std::string_view key, const std::optional<Value>& value) {
    const auto bindKey = [&key](sqlite3_stmt* stmt) {
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        return stmt;
    };
    if (!value) return step(bindKey(delete_.get()));
    sqlite3_stmt* put = bindKey(put_.get());
    if (const int* n = std::get_if<int>(&*value)) {
        sqlite3_bind_int(put, 2, *n);
    } else if (const std::string* text = std::get_if<std::string>(&*value)) {
        sqlite3_bind_text(put, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    }
    return step(put);
}

StoreFault KeyValueStore::writePending() {
    // One change is one statement, as fast as SQLite writes; several (a retry) go in one
    // transaction so the file never holds half of them.
    const bool single = pending_.size() == 1 && !pendingClear_;
    if (!single) {
        if (int rc = exec(db_.get(), "BEGIN IMMEDIATE"); rc != SQLITE_OK) return faultOf(rc);
    }
    StoreFault fault;
    if (pendingClear_) fault = step(deleteAll_.get());
    for (auto it = pending_.begin(); fault.ok() && it != pending_.end(); ++it) {
        fault = writeOne(it->first, it->second);
    }
    if (!single && fault.ok()) {
        if (int rc = exec(db_.get(), "COMMIT"); rc != SQLITE_OK) fault = faultOf(rc);
    }
    if (!single && !sqlite3_get_autocommit(db_.get())) exec(db_.get(), "ROLLBACK");
    return fault;
}

void KeyValueStore::flush() {
    const StoreFault fault = writePending();
    if (fault.corrupt()) return replaceDamaged(fault);
    if (!fault.ok()) return noteFault(fault);
    pending_.clear();
    pendingClear_ = false;
    noteSaved();
}

void KeyValueStore::reopen() {
    takeHeld();  // the cache is rebuilt below from the file and the pending changes
    Values disk;
    const StoreFault fault = openWritable(disk);
    if (fault.corrupt()) return replaceDamaged(fault);
    if (!fault.ok()) {
        closeDb();
        return noteFault(fault);
    }
    // The file holds what was read at start (no other game shares the folder); the changes
    // made since go on top of it.
    values_ = std::move(disk);
    if (pendingClear_) values_.clear();
    for (const auto& [key, value] : pending_) {
        if (value) {
            values_.insert_or_assign(key, *value);
        } else {
            values_.erase(key);
        }
    }
    link_ = Link::Open;
    if (pending_.empty() && !pendingClear_) return noteSaved();
    flush();
}

void KeyValueStore::noteFault(const StoreFault& fault) {
    const std::string trouble = "Progress can't be saved: " + std::string(fault.playerReason());
    if (trouble != trouble_) {
        log_->write("store: cannot write to " + file_.string() + " (" + fault.detail() +
                    "); the changes are kept in memory and retried");
    }
    lastFault_ = fault;
    trouble_ = trouble;
}

void KeyValueStore::noteSaved() {
    if (!trouble_.empty()) log_->write("store: every change is saved to " + file_.string());
    trouble_.clear();
    lastFault_ = {};
}

void KeyValueStore::hold() {
    holding_ = true;
}

void KeyValueStore::release() {
    if (!holding_) return;
    holding_ = false;
    writeHeld();
}

void KeyValueStore::noteHeld(std::string_view key) {
    for (std::size_t i = 0; i < heldCount_; ++i) {
        if (heldKeys_[i] == key) return;
    }
    if (heldCount_ == heldKeys_.size()) heldKeys_.emplace_back();
    heldKeys_[heldCount_++].assign(key);
}

void KeyValueStore::takeHeld() {
    for (std::size_t i = 0; i < heldCount_; ++i) {
        const auto it = values_.find(heldKeys_[i]);
        std::optional<Value> value;
        if (it != values_.end()) {
            if (std::holds_alternative<Unusable>(it->second)) continue;
            value = it->second;
        }
        pending_.insert_or_assign(heldKeys_[i], std::move(value));
    }
    heldCount_ = 0;
}

void KeyValueStore::writeHeld() {
    if (heldCount_ == 0) return;
    takeHeld();
    if (link_ == Link::Open) flush();
}

void KeyValueStore::retry() {
    if (link_ == Link::Sealed || !unwritten()) return;
    framesToRetry_ = kRetryFrames;
    if (link_ == Link::Waiting) return reopen();
    // A lock held elsewhere is waited out by the next retry, not by stalling this frame.
    sqlite3_busy_timeout(db_.get(), kRetryBusyTimeoutMs);
    flush();
    if (db_) sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
}

void KeyValueStore::frameTick() {
    if (!unwritten() || link_ == Link::Sealed) return;
    if (--framesToRetry_ <= 0) retry();
}

void KeyValueStore::save() {
    writeHeld();
    if (unwritten()) retry();
    if (link_ != Link::Open) return;
    const int rc =
        sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        log_->write("store: cannot checkpoint " + file_.string() + " (" + errorOf(db_.get()) +
                    "); written values are kept but may not survive a power cut yet");
    }
}

}  // namespace lr
