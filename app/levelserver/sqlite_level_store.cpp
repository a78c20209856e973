/*
 * Keeps levels, their text revisions, registrations, ratings and daily picks in one SQLite file. A
 * call borrows a Connection through a Lease, binds and steps statements that were prepared when
 * the connection was opened, and gives it back. Writing calls hold writeMutex_ first, then the
 * lease, and apart from countPlay they run inside transaction(); readers work beside them on
 * connections of their own. latestText asks an in-memory cache before the database, and upload
 * refreshes that cache after its commit. The file lock is taken before the first connection is
 * opened and has to outlive the last one.
 */
#include "app/levelserver/sqlite_level_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <stdexcept>
#include <string>
#include <thread>

namespace lr::levelserver {

namespace {

// Run on every new connection, hence IF NOT EXISTS throughout. listed_seq stays NULL until a level
// is first registered, and UNIQUE permits many NULLs. AUTOINCREMENT never hands out a revision id
// again, so the highest id of a name is its latest text even after pruning. The list columns are
// missing here because addListPositions adds them, to a new database as well.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS levels (
    name TEXT PRIMARY KEY,
    owner_hash TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    uname TEXT,
    listed_seq INTEGER UNIQUE,
    played INTEGER NOT NULL DEFAULT 0,
    stars INTEGER NOT NULL DEFAULT 5
);
CREATE TABLE IF NOT EXISTS revisions (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL REFERENCES levels(name),
    body TEXT NOT NULL,
    uploaded_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS revisions_by_name ON revisions(name, id);
CREATE TABLE IF NOT EXISTS registrations (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL REFERENCES levels(name),
    uname TEXT NOT NULL,
    emailid TEXT NOT NULL,
    registered_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS daily (
    day INTEGER PRIMARY KEY,
    name TEXT NOT NULL REFERENCES levels(name)
);
CREATE TABLE IF NOT EXISTS registered_revisions (
    revision_id INTEGER PRIMARY KEY
);
CREATE INDEX IF NOT EXISTS levels_by_owner ON levels(owner_hash);
CREATE TABLE IF NOT EXISTS ratings (
    name TEXT NOT NULL REFERENCES levels(name),
    owner_hash TEXT NOT NULL,
    stars INTEGER NOT NULL,
    PRIMARY KEY (name, owner_hash)
);
CREATE TABLE IF NOT EXISTS health (
    id INTEGER PRIMARY KEY,
    checked_at INTEGER NOT NULL
);
)sql";

// Lists page by `list_pos`, a level's place in the order of first registration counted 1, 2,
// 3 ... with no gaps: page N of the newest list is then a range of the index, as quick as the
// first page, where an OFFSET walked every level before it. `mean_stars` keeps the rounded
// mean of the ratings (halves away from zero, 0 unrated) so the top list reads an index too.
// Both columns came after the first databases were written; opening one adds and fills them.
constexpr const char* kHasListPositions =
    "SELECT 1 FROM pragma_table_info('levels') WHERE name = 'list_pos'";
// Positions close the gaps of listed_seq: levels with 3, 7 and 12 get 1, 2 and 3, and unlisted
// ones keep NULL. The last WHERE leaves unrated levels at 0, since the average of no rows is NULL
// and the column refuses that.
constexpr const char* kAddListPositions = R"sql(
ALTER TABLE levels ADD COLUMN list_pos INTEGER;
ALTER TABLE levels ADD COLUMN mean_stars INTEGER NOT NULL DEFAULT 0;
UPDATE levels SET list_pos = ranked.pos FROM (
    SELECT name, ROW_NUMBER() OVER (ORDER BY listed_seq) AS pos FROM levels
    WHERE listed_seq IS NOT NULL) AS ranked
WHERE levels.name = ranked.name;
UPDATE levels SET mean_stars = (
    SELECT CAST(ROUND(AVG(r.stars)) AS INTEGER) FROM ratings r WHERE r.name = levels.name)
WHERE name IN (SELECT name FROM ratings);
)sql";
// Kept apart from kSchema because these need the added columns. The second index covers listed
// levels only, so a query must repeat "list_pos IS NOT NULL" and the same sort order to be served
// by it.
constexpr const char* kListIndexes = R"sql(
CREATE UNIQUE INDEX IF NOT EXISTS levels_by_list_pos ON levels(list_pos);
CREATE INDEX IF NOT EXISTS levels_by_top ON levels(played DESC, mean_stars DESC, list_pos DESC)
    WHERE list_pos IS NOT NULL;
)sql";

// Every statement the store runs, prepared once per connection.
enum Sql : std::size_t {
    kBegin,
    kCommit,
    kRollback,
    // A name that exists is left untouched, with its first owner; kOwnerOf afterwards tells whose
    // it is.
    kInsertLevel,
    kOwnerOf,
    kInsertRevision,
    kLatestText,
    kLevelExists,
    kInsertRegistration,
    // The test for NULL lets only the first registration of a level take a place, one past the
    // highest so far, or 1 in an empty list.
    kListLevel,
    // Newest first, with ?2 levels skipped. With 45 listed and 20 skipped it starts at position 45
    // - 20 = 25 and returns 25 down to 6 for a limit of 20. In an empty list MAX is NULL, the
    // comparison is never true and no row comes back.
    kListPage,
    kDailyPick,
    kListedCount,
    // Takes an index counted from 0, while positions start at 1.
    kListedAt,
    kInsertDaily,
    kCountPlay,
    kPing,
    kRevisionsOf,
    kRevisionsAll,
    kRegistrations,
    // Marks the newest revision at the time of registering, which kPrune then spares. Registering
    // the same revision twice is ignored.
    kKeepRegistered,
    // Keeps the newest ?2 revisions of a name and, beyond those, the ones marked by
    // kKeepRegistered.
    kPrune,
    // The cast to BLOB makes LENGTH count bytes; on TEXT it counts characters, and "é" would be 1
    // instead of 2.
    kOwnerBytes,
    kHealthWrite,
    kListTop,
    kRate,
    kRefreshMean,
    // Numbers the top list from 1 and keeps the first row of each page: for a page size of 20
    // those are rows 1, 21 and 41.
    kTopPageStarts,
    // The three columns are compared as one tuple in the order they are sorted by. As all of them
    // descend, "<=" means the start row and what follows it, and the index can seek there instead
    // of counting past earlier rows.
    kTopListFrom,
    // Not a statement but the size of the arrays, so it has to stay last.
    kSqlCount
};

// Matched to the enum by position alone: an entry added, removed or moved here needs the same
// change there, or a call runs some other statement.
constexpr std::array<const char*, kSqlCount> kStatements = {
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
    "INSERT OR IGNORE INTO levels(name, owner_hash, created_at) VALUES (?1, ?2, ?3)",
    "SELECT owner_hash FROM levels WHERE name = ?1",
    "INSERT INTO revisions(name, body, uploaded_at) VALUES (?1, ?2, ?3)",
    "SELECT body FROM revisions WHERE name = ?1 ORDER BY id DESC LIMIT 1",
    "SELECT 1 FROM levels WHERE name = ?1",
    "INSERT INTO registrations(name, uname, emailid, registered_at) VALUES (?1, ?2, ?3, ?4)",
    "UPDATE levels SET listed_seq = ?1, uname = ?2, list_pos = (SELECT COALESCE(MAX(list_pos), "
    "0) + 1 FROM levels) WHERE name = ?3 AND listed_seq IS NULL",
    "SELECT uname, name, played, mean_stars FROM levels WHERE list_pos <= (SELECT MAX(list_pos) "
    "FROM levels) - ?2 ORDER BY list_pos DESC LIMIT ?1",
    "SELECT name FROM daily WHERE day = ?1",
    "SELECT COALESCE(MAX(list_pos), 0) FROM levels",
    "SELECT name FROM levels WHERE list_pos = ?1 + 1",
    "INSERT OR IGNORE INTO daily(day, name) VALUES (?1, ?2)",
    "UPDATE levels SET played = played + 1 WHERE name = ?1",
    "SELECT 1",
    "SELECT COUNT(*) FROM revisions WHERE name = ?1",
    "SELECT COUNT(*) FROM revisions",
    "SELECT COUNT(*) FROM registrations",
    "INSERT OR IGNORE INTO registered_revisions(revision_id) "
    "SELECT MAX(id) FROM revisions WHERE name = ?1",
    "DELETE FROM revisions WHERE name = ?1 AND id NOT IN (SELECT id FROM revisions WHERE name = "
    "?1 ORDER BY id DESC LIMIT ?2) AND id NOT IN (SELECT revision_id FROM registered_revisions)",
    "SELECT COALESCE(SUM(LENGTH(CAST(r.body AS BLOB))), 0) FROM revisions r JOIN levels l ON "
    "r.name = l.name WHERE l.owner_hash = ?1",
    "INSERT OR REPLACE INTO health(id, checked_at) VALUES (1, ?1)",
    "SELECT uname, name, played, mean_stars FROM levels WHERE list_pos IS NOT NULL "
    "ORDER BY played DESC, mean_stars DESC, list_pos DESC LIMIT ?1 OFFSET ?2",
    "INSERT INTO ratings(name, owner_hash, stars) VALUES (?1, ?2, ?3) ON CONFLICT (name, "
    "owner_hash) DO UPDATE SET stars = excluded.stars",
    "UPDATE levels SET mean_stars = (SELECT CAST(ROUND(AVG(stars)) AS INTEGER) FROM ratings "
    "WHERE name = ?1) WHERE name = ?1",
    "SELECT played, mean_stars, list_pos FROM (SELECT played, mean_stars, list_pos, ROW_NUMBER() "
    "OVER (ORDER BY played DESC, mean_stars DESC, list_pos DESC) AS n FROM levels WHERE list_pos "
    "IS NOT NULL) WHERE (n - 1) % ?1 = 0 ORDER BY n",
    "SELECT uname, name, played, mean_stars FROM levels WHERE list_pos IS NOT NULL AND (played, "
    "mean_stars, list_pos) <= (?2, ?3, ?4) ORDER BY played DESC, mean_stars DESC, list_pos DESC "
    "LIMIT ?1",
};

// How long SQLite keeps retrying for a lock held elsewhere before a statement fails as busy.
constexpr int kBusyMs = 5000;
constexpr int kHealthBusyMs = 200;

// Room for a few hundred levels of the usual size; past it, fetches of the rest read the file.
constexpr std::size_t kCacheBytes = 32 * 1024 * 1024;

// Has to come right after the failed call, since the next call on the same handle may replace the
// message.
[[noreturn]] void fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error("sqlite: " + what + ": " +
                             (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

/// One open database handle with its prepared statements.
class SqliteLevelStore::Connection {
public:
    // NOMUTEX turns off SQLite's own locking of the handle, so a connection may be used by one
    // thread at a time; Lease sees to that.
    explicit Connection(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            // A failed open can still leave a handle that owns the message and needs closing, so
            // the text is copied first.
            std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw std::runtime_error("sqlite: cannot open " + file.string() + ": " + message);
        }
        // A set-up that fails (a full disk, say) throws past the destructor: close here.
        try {
            setUp();
        } catch (...) {
            close();
            throw;
        }
    }
    ~Connection() { close(); }

    // The order matters. The busy timeout comes first so the later steps wait for locks, and the
    // tables and list columns must exist before the statements that name them can be prepared.
    // Foreign keys are a setting of the connection, not of the file, so each one turns them on.
    // With WAL, synchronous=FULL syncs the log at every commit, so a finished upload outlasts a
    // power cut.
    void setUp() {
        sqlite3_busy_timeout(db_, kBusyMs);
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=FULL");
        exec("PRAGMA foreign_keys=ON");
        exec(kSchema);
        addListPositions();
        for (std::size_t i = 0; i < kSqlCount; ++i) {
            if (sqlite3_prepare_v3(db_, kStatements[i], -1, SQLITE_PREPARE_PERSISTENT,
                                   &statements_[i], nullptr) != SQLITE_OK)
                fail(db_, std::string("prepare ") + kStatements[i]);
        }
    }
    // Statements go first, because sqlite3_close refuses a handle that still has some. After a
    // set-up that stopped halfway the rest are null, which sqlite3_finalize ignores.
    void close() {
        for (sqlite3_stmt* s : statements_) sqlite3_finalize(s);
        statements_ = {};
        sqlite3_close(db_);
        db_ = nullptr;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            // SQLite allocated the message, so it is copied and freed before the throw.
            std::string message = error ? error : "unknown error";
            sqlite3_free(error);
            throw std::runtime_error(std::string("sqlite: ") + message);
        }
    }

    /// Adds the list columns to a database from before them, in one transaction, so a crash
    /// midway leaves the older database as it was.
    void addListPositions() {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db_, kHasListPositions, -1, &check, nullptr) != SQLITE_OK)
            fail(db_, "prepare the column check");
        const bool present = sqlite3_step(check) == SQLITE_ROW;
        sqlite3_finalize(check);
        if (!present) {
            exec("BEGIN IMMEDIATE");
            try {
                exec(kAddListPositions);
                exec(kListIndexes);
                exec("COMMIT");
            } catch (...) {
                // Called directly and not through exec(), so a rollback that fails too cannot
                // replace the first error.
                sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
        }
        // Also run when the columns were already there; it does nothing if the indexes exist.
        exec(kListIndexes);
    }

    /// A prepared statement, reset and cleared, ready for binding.
    sqlite3_stmt* use(Sql which) {
        // Resetting alone would keep the old bindings, so both steps are needed. Rows still being
        // read from an earlier use of the same statement are lost, so one statement cannot be
        // nested in itself.
        sqlite3_stmt* s = statements_[which];
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return s;
    }

    // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not live until the step.
    void bind(sqlite3_stmt* s, int index, std::string_view text) {
        if (sqlite3_bind_text64(s, index, text.data(), text.size(), SQLITE_TRANSIENT,
                                SQLITE_UTF8) != SQLITE_OK)
            fail(db_, "bind");
    }
    void bind(sqlite3_stmt* s, int index, std::int64_t value) {
        if (sqlite3_bind_int64(s, index, value) != SQLITE_OK) fail(db_, "bind");
    }

    /// Steps once: true for a row, false when done.
    bool step(sqlite3_stmt* s) {
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        fail(db_, "step");
    }

    void run(Sql which) { step(use(which)); }

    // A NULL column reads as an empty string. The length is asked for after the text, so it is the
    // length in UTF-8, and a zero byte inside does not cut the string.
    std::string text(sqlite3_stmt* s, int column) {
        const auto* bytes = sqlite3_column_text(s, column);
        return bytes ? std::string(reinterpret_cast<const char*>(bytes),
                                   static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
                     : std::string();
    }

    // No row counts as 0. The statement is left standing on its row until resetBusy or its next
    // use.
    std::int64_t scalar(sqlite3_stmt* s) { return step(s) ? sqlite3_column_int64(s, 0) : 0; }

    /// Ends every statement still holding rows, so an idle connection keeps no read snapshot
    /// open (that would hold back WAL checkpoints) and COMMIT finds nothing in progress.
    void resetBusy() {
        for (sqlite3_stmt* s : statements_) {
            if (sqlite3_stmt_busy(s)) sqlite3_reset(s);
        }
    }

    int changes() { return sqlite3_changes(db_); }
    void busyTimeout(int ms) { sqlite3_busy_timeout(db_, ms); }
    std::int64_t lastRowId() { return sqlite3_last_insert_rowid(db_); }

private:
    sqlite3* db_ = nullptr;
    std::array<sqlite3_stmt*, kSqlCount> statements_{};
};

/// Borrows a pooled connection for one call and gives it back, also when the call throws.
class SqliteLevelStore::Lease {
public:
    // The thread id picks the stripe, so a thread returns to the same one and often finds the
    // connection it used last. Threads that hash alike share the stripe's mutex and idle list but
    // never a borrowed connection.
    explicit Lease(SqliteLevelStore& store)
        : stripe_(
              store.stripes_[std::hash<std::thread::id>()(std::this_thread::get_id()) % kStripes]) {
        {
            std::lock_guard lock(stripe_.mutex);
            if (!stripe_.idle.empty()) {
                connection_ = std::move(stripe_.idle.back());
                stripe_.idle.pop_back();
            }
        }
        // Opened outside the lock, as it touches the disk. Nothing caps the count: a stripe ends
        // up with as many connections as were once out at the same time.
        if (!connection_) connection_ = store.open();
    }
    ~Lease() {
        // Done while the connection is still ours; once it is in the idle list another thread may
        // take it.
        connection_->resetBusy();
        std::lock_guard lock(stripe_.mutex);
        stripe_.idle.push_back(std::move(connection_));
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    Connection* operator->() { return connection_.get(); }

private:
    Stripe& stripe_;
    std::unique_ptr<Connection> connection_;
};

namespace {

/// Runs a write transaction: BEGIN IMMEDIATE, the body, COMMIT; ROLLBACK if the body throws.
/// The body returns false to roll back without an error.
template <typename Body>
void transaction(SqliteLevelStore::Connection& c, Body&& body) {
    // IMMEDIATE takes the write lock at the start, so waiting happens here and not halfway
    // through, when a read would have to turn into a write. It stands outside the try because a
    // failed BEGIN leaves nothing to roll back.
    c.run(kBegin);
    bool commit = false;
    try {
        commit = body();
    } catch (...) {
        c.resetBusy();
        c.run(kRollback);
        throw;
    }
    c.resetBusy();
    c.run(commit ? kCommit : kRollback);
}

}  // namespace

SqliteLevelStore::FileLock::FileLock(const std::filesystem::path& file) {
    // The lock is on the database file itself and lives as long as this descriptor, so it
    // goes with the process however that ends, and no file left behind (or deleted) changes
    // who holds it. flock locks are apart from the POSIX locks SQLite takes on the same file;
    // this descriptor is closed only after every SQLite connection, since closing any
    // descriptor of the file drops the process's POSIX locks on it.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) throw std::runtime_error("sqlite: cannot open " + file.string());
    // LOCK_NB fails at once instead of waiting for the other server. The lock belongs to this
    // descriptor, so a second store on the same file is refused within one process too. The
    // destructor does not run after a throw here, hence the explicit close.
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd_);
        throw std::runtime_error("another level server is using " + file.string() +
                                 "; give each one its own --data-dir, or share a PostgreSQL "
                                 "database (--db) between them");
    }
}

SqliteLevelStore::FileLock::~FileLock() {
    ::close(fd_);
}

SqliteLevelStore::SqliteLevelStore(const std::filesystem::path& file)
    : lock_(file), file_(file), cache_(kCacheBytes) {
    // SQLite's allocation statistics take one global mutex on every malloc; under many
    // reader threads that mutex was the bottleneck. Only possible before SQLite starts, so a
    // later call (another store in the same process) just keeps what the first one set.
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
    // The first connection is opened before the store can be used, so tables and columns are in
    // place, and a locked or damaged file shows at start-up and not at the first request.
    stripes_[0].idle.push_back(open());
}

// Defined here because the pooled connections can only be deleted where Connection is a complete
// type.
SqliteLevelStore::~SqliteLevelStore() = default;

std::unique_ptr<SqliteLevelStore::Connection> SqliteLevelStore::open() const {
    return std::make_unique<Connection>(file_);
}

// The first upload claims the name for its owner hash, and later ones need the same hash.
// Returning false undoes everything, including a level row inserted for a refused text.
UploadOutcome SqliteLevelStore::upload(std::string_view name, std::string_view ownerHash,
                                       std::string_view text, std::int64_t nowUnix,
                                       std::int64_t maxOwnerBytes) {
    std::lock_guard write(writeMutex_);
    Lease c(*this);
    UploadOutcome outcome = UploadOutcome::Stored;
    transaction(*c.operator->(), [&] {
        sqlite3_stmt* s = c->use(kInsertLevel);
        c->bind(s, 1, name);
        c->bind(s, 2, ownerHash);
        c->bind(s, 3, nowUnix);
        c->step(s);
        s = c->use(kOwnerOf);
        c->bind(s, 1, name);
        if (!c->step(s) || c->text(s, 0) != ownerHash) {
            outcome = UploadOutcome::ForeignOwner;
            return false;
        }
        s = c->use(kInsertRevision);
        c->bind(s, 1, name);
        c->bind(s, 2, text);
        c->bind(s, 3, nowUnix);
        c->step(s);
        // Pruned after the insert, so the new revision counts among the kept ones.
        s = c->use(kPrune);
        c->bind(s, 1, name);
        c->bind(s, 2, static_cast<std::int64_t>(kKeptRevisions));
        c->step(s);
        // Measured after inserting and pruning, so the sum is what the owner would really hold:
        // with 60 of 100 bytes used, a text of 40 that prunes nothing still fits and one of 41 is
        // rolled back. A cap of 0 means none, and anonymous owners are not measured.
        if (maxOwnerBytes > 0 && !ownerHash.starts_with(kAnonymousOwnerPrefix)) {
            s = c->use(kOwnerBytes);
            c->bind(s, 1, ownerHash);
            if (c->scalar(s) > maxOwnerBytes) {
                outcome = UploadOutcome::OwnerFull;
                return false;
            }
        }
        return true;
    });
    // Only after the commit, so the cache never shows a text that was rolled back, and still under
    // writeMutex_, so it sees uploads in the order they were committed.
    if (outcome == UploadOutcome::Stored) cache_.stored(name, text);
    return outcome;
}

std::optional<std::string> SqliteLevelStore::latestText(std::string_view name) {
    if (std::optional<std::string> cached = cache_.find(name)) return cached;
    // Drawn before the read and handed back with the text, so it dates from before an upload that
    // lands during the read. Drawn later, it could not tell that the text had become old.
    const std::uint64_t ticket = cache_.ticket();
    Lease c(*this);
    sqlite3_stmt* s = c->use(kLatestText);
    c->bind(s, 1, name);
    if (!c->step(s)) return std::nullopt;
    std::string text = c->text(s, 0);
    cache_.offer(name, text, ticket);
    return text;
}

// Every accepted call adds a registration row, but only the first one lists the level; a later one
// leaves its place and listed uname as they are.
RegisterOutcome SqliteLevelStore::registerLevel(std::string_view name, std::string_view uname,
                                                std::string_view emailid, std::int64_t nowUnix,
                                                std::string_view ownerHash) {
    std::lock_guard write(writeMutex_);
    Lease c(*this);
    RegisterOutcome outcome = RegisterOutcome::Recorded;
    transaction(*c.operator->(), [&] {
        sqlite3_stmt* s = c->use(kOwnerOf);
        c->bind(s, 1, name);
        if (!c->step(s)) {
            outcome = RegisterOutcome::UnknownLevel;
            return false;
        }
        if (!mayRegister(c->text(s, 0), ownerHash)) {
            outcome = RegisterOutcome::ForeignOwner;
            return false;
        }
        s = c->use(kKeepRegistered);
        c->bind(s, 1, name);
        c->step(s);
        s = c->use(kInsertRegistration);
        c->bind(s, 1, name);
        c->bind(s, 2, uname);
        c->bind(s, 3, emailid);
        c->bind(s, 4, nowUnix);
        c->step(s);
        // Read right after the insert, since the next insert on this connection would change it.
        // If registrations 1 and 2 are for one level and 3 for another, the levels get listed_seq
        // 1 and 3 but list_pos 1 and 2.
        const std::int64_t seq = c->lastRowId();
        s = c->use(kListLevel);
        c->bind(s, 1, seq);
        c->bind(s, 2, uname);
        c->bind(s, 3, name);
        c->step(s);
        return true;
    });
    return outcome;
}

std::vector<ListedLevel> SqliteLevelStore::listPage(std::int64_t page, int pageSize,
                                                    ListOrder order) {
    Lease c(*this);
    sqlite3_stmt* s = c->use(order == ListOrder::Top ? kListTop : kListPage);
    c->bind(s, 1, static_cast<std::int64_t>(pageSize));
    // Pages count from 0: page 2 of 20 skips 40 levels. Both statements take the limit as ?1 and
    // the number to skip as ?2.
    c->bind(s, 2, page * pageSize);
    std::vector<ListedLevel> levels;
    while (c->step(s)) {
        levels.push_back(ListedLevel{c->text(s, 0), c->text(s, 1), sqlite3_column_int64(s, 2),
                                     sqlite3_column_int64(s, 3)});
    }
    return levels;
}

std::vector<TopListKey> SqliteLevelStore::topPageStarts(int pageSize) {
    Lease c(*this);
    sqlite3_stmt* s = c->use(kTopPageStarts);
    // At least 1, because the statement divides by it and a remainder by 0 is NULL in SQLite,
    // which would give no pages at all.
    c->bind(s, 1, static_cast<std::int64_t>(std::max(1, pageSize)));
    std::vector<TopListKey> starts;
    while (c->step(s)) {
        starts.push_back(TopListKey{sqlite3_column_int64(s, 0), sqlite3_column_int64(s, 1),
                                    sqlite3_column_int64(s, 2)});
    }
    return starts;
}

// The start row itself is included. If its level has moved since the key was read, the page simply
// begins at the next level in order.
std::vector<ListedLevel> SqliteLevelStore::topListFrom(const TopListKey& start, int pageSize) {
    Lease c(*this);
    sqlite3_stmt* s = c->use(kTopListFrom);
    c->bind(s, 1, static_cast<std::int64_t>(pageSize));
    c->bind(s, 2, start.played);
    c->bind(s, 3, start.stars);
    c->bind(s, 4, start.listPos);
    std::vector<ListedLevel> levels;
    while (c->step(s)) {
        levels.push_back(ListedLevel{c->text(s, 0), c->text(s, 1), sqlite3_column_int64(s, 2),
                                     sqlite3_column_int64(s, 3)});
    }
    return levels;
}

// The first call for a day stores its pick and later calls read it back, so levels registered
// during the day change the count but not the answer. With nothing listed no pick is stored, and
// the next call tries again.
std::optional<std::string> SqliteLevelStore::dailyLevel(std::int64_t day) {
    std::lock_guard write(writeMutex_);
    Lease c(*this);
    std::optional<std::string> name;
    transaction(*c.operator->(), [&] {
        sqlite3_stmt* s = c->use(kDailyPick);
        c->bind(s, 1, day);
        if (c->step(s)) {
            name = c->text(s, 0);
            return true;
        }
        const std::int64_t count = c->scalar(c->use(kListedCount));
        if (count == 0) return false;
        s = c->use(kListedAt);
        // Positions have no gaps, so the highest one is also the number of listed levels, and an
        // index below it finds a row.
        c->bind(s, 1, dailyIndex(day, count));
        if (!c->step(s)) return false;
        name = c->text(s, 0);
        s = c->use(kInsertDaily);
        c->bind(s, 1, day);
        c->bind(s, 2, *name);
        c->step(s);
        return true;
    });
    return name;
}

RateOutcome SqliteLevelStore::rate(std::string_view name, std::string_view ownerHash, int stars) {
    std::lock_guard write(writeMutex_);
    Lease c(*this);
    RateOutcome outcome = RateOutcome::Recorded;
    transaction(*c.operator->(), [&] {
        // Asked first, because a rating for an unknown name would break the foreign key and throw
        // instead of giving UnknownLevel.
        sqlite3_stmt* s = c->use(kLevelExists);
        c->bind(s, 1, name);
        if (!c->step(s)) {
            outcome = RateOutcome::UnknownLevel;
            return false;
        }
        s = c->use(kRate);
        c->bind(s, 1, name);
        c->bind(s, 2, ownerHash);
        c->bind(s, 3, static_cast<std::int64_t>(stars));
        c->step(s);
        // In the same transaction as the rating, so the stored mean always fits the ratings. An
        // owner's second rating replaces the first: 5 and 2 give 3.5, kept as 4; if the 2 becomes
        // 1 the mean is 3.
        s = c->use(kRefreshMean);
        c->bind(s, 1, name);
        c->step(s);
        return true;
    });
    return outcome;
}

bool SqliteLevelStore::countPlay(std::string_view name) {
    std::lock_guard write(writeMutex_);
    Lease c(*this);
    sqlite3_stmt* s = c->use(kCountPlay);
    c->bind(s, 1, name);
    c->step(s);
    // A single statement commits by itself, so no transaction is needed. An unknown name changes
    // no row and gives false.
    return c->changes() == 1;
}

// Makes a real write and commit, since a full or read-only disk can still answer reads. The same
// row is replaced each time, so the table does not grow.
bool SqliteLevelStore::healthy() {
    try {
        std::lock_guard write(writeMutex_);
        Lease c(*this);
        // A short wait: a probe stuck behind another process's lock is itself the answer.
        c->busyTimeout(kHealthBusyMs);
        bool ok = false;
        try {
            transaction(*c.operator->(), [&] {
                sqlite3_stmt* s = c->use(kHealthWrite);
                c->bind(s, 1, static_cast<std::int64_t>(std::time(nullptr)));
                c->step(s);
                return true;
            });
            ok = true;
        } catch (const std::exception&) {
        }
        // The inner catch makes sure this runs after a failure too; otherwise the connection would
        // go back to the pool with the short timeout.
        c->busyTimeout(kBusyMs);
        return ok;
    } catch (const std::exception&) {
        return false;
    }
}

std::int64_t SqliteLevelStore::revisionCount(std::string_view name) {
    Lease c(*this);
    // An empty name asks for the revisions of all levels together.
    if (name.empty()) return c->scalar(c->use(kRevisionsAll));
    sqlite3_stmt* s = c->use(kRevisionsOf);
    c->bind(s, 1, name);
    return c->scalar(s);
}

// Counts registrations and not levels, so a level registered twice adds two.
std::int64_t SqliteLevelStore::registrationCount() {
    Lease c(*this);
    return c->scalar(c->use(kRegistrations));
}

}  // namespace lr::levelserver
