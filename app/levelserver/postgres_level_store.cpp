/*
 * Keeps levels, their revisions, registrations, ratings and daily picks in PostgreSQL through
 * libpq. A call borrows a connection through a Lease, which takes an idle one or opens another and
 * gives it back at the end. Work that must happen as a whole runs in transaction(), whose body
 * returns true to commit. Failed statements become exceptions in Connection::check(), and a
 * transaction rolls back before passing them on. Latest texts are also cached; the cache is
 * consulted only while the upload listener is listening, since its callbacks are what drop
 * entries.
 */
#include "app/levelserver/postgres_level_store.h"

#include <libpq-fe.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <stdexcept>

namespace lr::levelserver {

namespace {

// The advisory lock lasts until the transaction ends, so processes that start together create the
// tables one after the other; IF NOT EXISTS alone does not stop two sessions from colliding on the
// same new table. The second script must use the same lock number. Rows in registered_revisions
// mark revisions that pruning has to leave alone.
constexpr const char* kSchema = R"sql(
SELECT pg_advisory_xact_lock(7202512);
CREATE TABLE IF NOT EXISTS levels (
    name TEXT PRIMARY KEY,
    owner_hash TEXT NOT NULL,
    created_at BIGINT NOT NULL,
    uname TEXT,
    listed_seq BIGINT UNIQUE,
    played BIGINT NOT NULL DEFAULT 0,
    stars BIGINT NOT NULL DEFAULT 5
);
CREATE TABLE IF NOT EXISTS revisions (
    id BIGSERIAL PRIMARY KEY,
    name TEXT NOT NULL REFERENCES levels(name),
    body TEXT NOT NULL,
    uploaded_at BIGINT NOT NULL
);
CREATE INDEX IF NOT EXISTS revisions_by_name ON revisions(name, id);
CREATE TABLE IF NOT EXISTS registrations (
    id BIGSERIAL PRIMARY KEY,
    name TEXT NOT NULL REFERENCES levels(name),
    uname TEXT NOT NULL,
    emailid TEXT NOT NULL,
    registered_at BIGINT NOT NULL
);
CREATE TABLE IF NOT EXISTS daily (
    day BIGINT PRIMARY KEY,
    name TEXT NOT NULL REFERENCES levels(name)
);
CREATE TABLE IF NOT EXISTS registered_revisions (
    revision_id BIGINT PRIMARY KEY
);
CREATE INDEX IF NOT EXISTS levels_by_owner ON levels(owner_hash);
CREATE TABLE IF NOT EXISTS ratings (
    name TEXT NOT NULL REFERENCES levels(name),
    owner_hash TEXT NOT NULL,
    stars BIGINT NOT NULL,
    PRIMARY KEY (name, owner_hash)
);
CREATE TABLE IF NOT EXISTS health (
    id BIGINT PRIMARY KEY,
    checked_at BIGINT NOT NULL
);
)sql";

// Lists page by `list_pos`, a level's place in the order of first registration counted 1, 2,
// 3 ... with no gaps: page N of the newest list is then a range of the index, as quick as the
// first page, where an OFFSET walked every level before it. `mean_stars` keeps the rounded
// mean of the ratings (halves away from zero, as SQLite rounds; 0 unrated) so the top list
// reads an index too. Both came after the first databases were written; this adds and fills
// them, under the schema's lock, and does nothing once they are there.
constexpr const char* kListPositions = R"sql(
SELECT pg_advisory_xact_lock(7202512);
ALTER TABLE levels ADD COLUMN IF NOT EXISTS list_pos BIGINT;
ALTER TABLE levels ADD COLUMN IF NOT EXISTS mean_stars BIGINT NOT NULL DEFAULT 0;
UPDATE levels l SET list_pos = ranked.pos + (SELECT COALESCE(MAX(list_pos), 0) FROM levels)
FROM (SELECT name, ROW_NUMBER() OVER (ORDER BY listed_seq) AS pos FROM levels
      WHERE listed_seq IS NOT NULL AND list_pos IS NULL) AS ranked
WHERE l.name = ranked.name;
UPDATE levels l SET mean_stars = (
    SELECT COALESCE(ROUND(AVG(r.stars))::bigint, 0) FROM ratings r WHERE r.name = l.name)
WHERE mean_stars = 0 AND name IN (SELECT name FROM ratings);
CREATE UNIQUE INDEX IF NOT EXISTS levels_by_list_pos ON levels(list_pos);
CREATE INDEX IF NOT EXISTS levels_by_top ON levels(played DESC, mean_stars DESC, list_pos DESC)
    WHERE list_pos IS NOT NULL;
)sql";

// Each enumerator is the index of its text in kStatements, so the two lists must keep the same
// order, and a new statement goes into the same place in both. kSqlCount must stay last because it
// sizes the array; a text forgotten at the end would leave a null pointer there.
enum Sql : std::size_t {
    kInsertLevel,
    kOwnerOf,
    kInsertRevision,
    kLatestText,
    kLevelExists,
    kInsertRegistration,
    // The listed_seq IS NULL condition makes this work once per level: a second registration
    // changes no row, so the level keeps its place and its first uname.
    kListLevel,
    // Counts back from the highest place instead of skipping rows. With 25 listed levels and an
    // offset of 10, it starts at place 25 - 10 = 15, and a limit of 10 returns places 15 down to
    // 6.
    kListPage,
    kDailyPick,
    // The highest place equals the number of listed levels because places run from 1 without gaps.
    kListedCount,
    // Takes an index from 0, while places start at 1, hence the + 1 in the text.
    kListedAt,
    kInsertDaily,
    kCountPlay,
    kPing,
    kRevisionsOf,
    kRevisionsAll,
    kRegistrations,
    kKeepRegistered,
    // Keeps the newest $2 revisions of the name and, however old, those marked as registered.
    kPrune,
    // Adds up the bytes of every revision still kept for the owner's levels, not just the latest
    // ones.
    kOwnerBytes,
    kHealthWrite,
    kListTop,
    kRate,
    kRefreshMean,
    kTakeListingLock,
    kAnnounceUpload,
    // Returns the sort key of each page's first row: with a page size of 10, (n - 1) % 10 = 0
    // picks rows 1, 11, 21 and so on.
    kTopPageStarts,
    // Compares the three sort columns as one row value. list_pos is unique among listed levels, so
    // ties in plays and stars still have a fixed order and no level falls between two pages.
    kTopListFrom,
    kSqlCount
};

// PQprepare is given no parameter types and run() sends text, so the ::bigint casts are what make
// the server read a parameter as a number.
constexpr std::array<const char*, kSqlCount> kStatements = {
    "INSERT INTO levels(name, owner_hash, created_at) VALUES ($1, $2, $3::bigint) "
    "ON CONFLICT (name) DO NOTHING",
    "SELECT owner_hash FROM levels WHERE name = $1",
    "INSERT INTO revisions(name, body, uploaded_at) VALUES ($1, $2, $3::bigint)",
    "SELECT body FROM revisions WHERE name = $1 ORDER BY id DESC LIMIT 1",
    "SELECT 1 FROM levels WHERE name = $1",
    "INSERT INTO registrations(name, uname, emailid, registered_at) "
    "VALUES ($1, $2, $3, $4::bigint) RETURNING id",
    "UPDATE levels SET listed_seq = $1::bigint, uname = $2, list_pos = (SELECT "
    "COALESCE(MAX(list_pos), 0) + 1 FROM levels) WHERE name = $3 AND listed_seq IS NULL",
    "SELECT uname, name, played, mean_stars FROM levels WHERE list_pos <= (SELECT MAX(list_pos) "
    "FROM levels) - $2::bigint ORDER BY list_pos DESC LIMIT $1::bigint",
    "SELECT name FROM daily WHERE day = $1::bigint",
    "SELECT COALESCE(MAX(list_pos), 0) FROM levels",
    "SELECT name FROM levels WHERE list_pos = $1::bigint + 1",
    "INSERT INTO daily(day, name) VALUES ($1::bigint, $2) ON CONFLICT (day) DO NOTHING",
    "UPDATE levels SET played = played + 1 WHERE name = $1",
    "SELECT 1",
    "SELECT COUNT(*) FROM revisions WHERE name = $1",
    "SELECT COUNT(*) FROM revisions",
    "SELECT COUNT(*) FROM registrations",
    "INSERT INTO registered_revisions(revision_id) SELECT MAX(id) FROM revisions WHERE name = $1 "
    "ON CONFLICT DO NOTHING",
    "DELETE FROM revisions WHERE name = $1 AND id NOT IN (SELECT id FROM revisions WHERE name = "
    "$1 ORDER BY id DESC LIMIT $2::bigint) AND id NOT IN (SELECT revision_id FROM "
    "registered_revisions)",
    "SELECT COALESCE(SUM(octet_length(r.body)), 0) FROM revisions r JOIN levels l ON "
    "r.name = l.name WHERE l.owner_hash = $1",
    "INSERT INTO health(id, checked_at) VALUES (1, $1::bigint) ON CONFLICT (id) DO UPDATE SET "
    "checked_at = EXCLUDED.checked_at",
    "SELECT uname, name, played, mean_stars FROM levels WHERE list_pos IS NOT NULL "
    "ORDER BY played DESC, mean_stars DESC, list_pos DESC LIMIT $1::bigint OFFSET $2::bigint",
    "INSERT INTO ratings(name, owner_hash, stars) VALUES ($1, $2, $3::bigint) ON CONFLICT (name, "
    "owner_hash) DO UPDATE SET stars = EXCLUDED.stars",
    "UPDATE levels SET mean_stars = (SELECT COALESCE(ROUND(AVG(stars))::bigint, 0) FROM ratings "
    "WHERE name = $1) WHERE name = $1",
    // Every first listing takes the next place: one at a time, or two could take the same one.
    "SELECT pg_advisory_xact_lock(7202513)",
    // Delivered to the listeners when the upload commits, and only then.
    "SELECT pg_notify('lanerider_level_uploads', $1)",
    "SELECT played, mean_stars, list_pos FROM (SELECT played, mean_stars, list_pos, ROW_NUMBER() "
    "OVER (ORDER BY played DESC, mean_stars DESC, list_pos DESC) AS n FROM levels WHERE list_pos "
    "IS NOT NULL) AS ranked WHERE (n - 1) % $1::bigint = 0 ORDER BY n",
    "SELECT uname, name, played, mean_stars FROM levels WHERE list_pos IS NOT NULL AND (played, "
    "mean_stars, list_pos) <= ($2::bigint, $3::bigint, $4::bigint) ORDER BY played DESC, "
    "mean_stars DESC, list_pos DESC LIMIT $1::bigint",
};

// The same room for texts as on SQLite.
constexpr std::size_t kCacheBytes = 32 * 1024 * 1024;

// Prepared statements belong to a session, so each connection can use the same names without a
// clash.
std::string statementName(std::size_t index) {
    return "lr" + std::to_string(index);
}

struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

struct ConnectionDeleter {
    void operator()(PGconn* c) const { PQfinish(c); }
};

}  // namespace

/// One libpq connection with its statements prepared.
class PostgresLevelStore::Connection {
public:
    /// The store's first connection also creates the tables. Only that one: a connection the
    /// pool adds while uploads run would lock the tables for CREATE INDEX against their
    /// transactions, and one of them would fail with a deadlock.
    Connection(const std::string& conninfo, bool createSchema)
        : owned_(PQconnectdb(conninfo.c_str())), conn_(owned_.get()) {
        // PQconnectdb returns null only when memory runs out. A refused connection still yields an
        // object that carries the error text and has to be finished, which owned_ does when this
        // throws.
        if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
            const std::string message = conn_ ? PQerrorMessage(conn_) : "out of memory";
            throw std::runtime_error("postgresql: cannot connect: " + trim(message));
        }
        // Silences the notices that IF NOT EXISTS raises for things already there.
        exec("SET client_min_messages = warning");
        // Two transactions, because the second script alters a table that the first one creates.
        // If a statement fails, the exception closes the connection and the server drops the open
        // transaction.
        if (createSchema) {
            exec("BEGIN");
            exec(kSchema);
            exec("COMMIT");
            exec("BEGIN");
            exec(kListPositions);
            exec("COMMIT");
        }
        // Comes after the schema, as preparing a statement fails when a table or column it names
        // does not exist yet.
        for (std::size_t i = 0; i < kSqlCount; ++i) {
            Result r(PQprepare(conn_, statementName(i).c_str(), kStatements[i], 0, nullptr));
            check(r.get(), kStatements[i]);
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Reports the state libpq last saw and sends nothing, so a connection can still turn out
    // broken at its next statement.
    bool usable() const { return PQstatus(conn_) == CONNECTION_OK; }

    // Accepts several statements in one string, which the schema scripts need and prepared
    // statements do not allow. The server stops at the first failure, and that is the result
    // checked.
    void exec(const char* sql) {
        Result r(PQexec(conn_, sql));
        check(r.get(), sql);
    }

    /// Runs a prepared statement with text parameters (numbers in decimal).
    Result run(Sql which, std::initializer_list<std::string_view> params = {}) {
        // These arrays set the limit of eight parameters per statement. holders has to live until
        // the call below returns, because values points into its strings.
        std::array<const char*, 8> values{};
        std::array<int, 8> lengths{};
        std::array<std::string, 8> holders;
        int n = 0;
        for (std::string_view p : params) {
            // libpq reads text parameters up to a NUL; a copy gives each one its terminator.
            holders[static_cast<std::size_t>(n)] = std::string(p);
            values[static_cast<std::size_t>(n)] = holders[static_cast<std::size_t>(n)].c_str();
            lengths[static_cast<std::size_t>(n)] = static_cast<int>(p.size());
            ++n;
        }
        // The last argument asks for results as text, which is why callers turn numbers back with
        // std::stoll.
        Result r(PQexecPrepared(conn_, statementName(which).c_str(), n, values.data(),
                                lengths.data(), nullptr, 0));
        check(r.get(), kStatements[which]);
        return r;
    }

    // Meant for statements that change rows; for others PQcmdTuples may be an empty string, on
    // which std::stoll throws.
    std::int64_t affected(const Result& r) { return std::stoll(PQcmdTuples(r.get())); }

private:
    static std::string trim(std::string s) {
        while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
        return s;
    }

    // A null result means that libpq could not even build one, so the message is taken from the
    // connection instead. The SQL quoted in the exception shows its placeholders, not the values
    // bound to them.
    void check(PGresult* r, const char* what) {
        const ExecStatusType status = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
        std::string message = r ? PQresultErrorMessage(r) : PQerrorMessage(conn_);
        throw std::runtime_error("postgresql: " + trim(message) + " (in: " + what + ")");
    }

    // Owned from the start, so a constructor that throws half-way still closes it.
    std::unique_ptr<PGconn, ConnectionDeleter> owned_;
    // Must stay declared after owned_, since members are initialised in declaration order and this
    // one is read from it.
    PGconn* conn_;
};

/// Borrows a pooled connection for one call; a connection that broke is not given back.
class PostgresLevelStore::Lease {
public:
    explicit Lease(PostgresLevelStore& store) : store_(store) {
        {
            // The lock covers the pool alone and is released before a new connection is opened, so
            // a slow connect does not hold up other callers.
            std::lock_guard lock(store_.poolMutex_);
            if (!store_.idle_.empty()) {
                connection_ = std::move(store_.idle_.back());
                store_.idle_.pop_back();
            }
        }
        // An empty pool opens another connection instead of waiting, so the pool grows to the
        // largest number of leases held at once.
        if (!connection_) connection_ = std::make_unique<Connection>(store_.conninfo_, false);
    }
    ~Lease() {
        // A broken connection is closed with this lease, and a later call opens a fresh one when
        // the pool is empty.
        if (!connection_->usable()) return;
        std::lock_guard lock(store_.poolMutex_);
        store_.idle_.push_back(std::move(connection_));
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    Connection& operator*() { return *connection_; }

private:
    PostgresLevelStore& store_;
    std::unique_ptr<Connection> connection_;
};

namespace {

/// BEGIN, the body, COMMIT; ROLLBACK when the body returns false or throws.
template <typename Body>
void transaction(PostgresLevelStore::Connection& c, Body&& body) {
    c.exec("BEGIN");
    bool commit = false;
    try {
        commit = body();
    } catch (...) {
        // A failing ROLLBACK is swallowed so that the caller gets the exception that started it
        // all, not the one that followed.
        try {
            c.exec("ROLLBACK");
        } catch (const std::exception&) {
            // The connection is gone; the server rolls back by itself.
        }
        throw;
    }
    c.exec(commit ? "COMMIT" : "ROLLBACK");
}

// An SQL NULL arrives as an empty string, on which std::stoll would throw; this is why kOwnerBytes
// and kListedCount wrap their aggregates in COALESCE.
std::string cell(const Result& r, int row, int column) {
    return std::string(PQgetvalue(r.get(), row, column),
                       static_cast<std::size_t>(PQgetlength(r.get(), row, column)));
}

std::int64_t count(const Result& r) {
    return PQntuples(r.get()) ? std::stoll(cell(r, 0, 0)) : 0;
}

}  // namespace

PostgresLevelStore::PostgresLevelStore(std::string conninfo)
    : conninfo_(std::move(conninfo)), cache_(kCacheBytes) {
    // Opened right away, so a bad connection string or a failed schema change throws from the
    // constructor instead of from the first request. The tables are then in place before the
    // listener is created.
    idle_.push_back(std::make_unique<Connection>(conninfo_, true));
    listener_ = std::make_unique<PostgresUploadListener>(
        conninfo_, [this](std::string_view name) { cache_.forget(name); },
        [this] { cache_.clear(); });
}

// Defined here because destroying idle_ needs the complete Connection type, which exists only in
// this file.
PostgresLevelStore::~PostgresLevelStore() = default;

UploadOutcome PostgresLevelStore::upload(std::string_view name, std::string_view ownerHash,
                                         std::string_view text, std::int64_t nowUnix,
                                         std::int64_t maxOwnerBytes) {
    Lease lease(*this);
    Connection& c = *lease;
    const std::string now = std::to_string(nowUnix);
    UploadOutcome outcome = UploadOutcome::Stored;
    transaction(c, [&] {
        // Does nothing when the name is taken, so new and known names follow the same path: the
        // row read next holds either this caller's hash or somebody else's. If two clients upload
        // a new name at once, the second insert waits for the first transaction to end before the
        // owner is compared.
        c.run(kInsertLevel, {name, ownerHash, now});
        const Result owner = c.run(kOwnerOf, {name});
        if (PQntuples(owner.get()) != 1 || cell(owner, 0, 0) != ownerHash) {
            outcome = UploadOutcome::ForeignOwner;
            return false;
        }
        c.run(kInsertRevision, {name, text, now});
        c.run(kPrune, {name, std::to_string(kKeptRevisions)});
        // Measured after the insert and the pruning, so the new text counts and pruned ones do
        // not. With a limit of 1000 bytes, 900 kept and 200 new, the sum is 1100 and the upload is
        // undone, unless pruning freed at least 100. A limit of 0 or less turns the check off, and
        // owners with the anonymous prefix skip it.
        if (maxOwnerBytes > 0 && !ownerHash.starts_with(kAnonymousOwnerPrefix) &&
            count(c.run(kOwnerBytes, {ownerHash})) > maxOwnerBytes) {
            outcome = UploadOutcome::OwnerFull;
            return false;
        }
        c.run(kAnnounceUpload, {listener_->payloadFor(name)});
        return true;
    });
    // Reached only after the COMMIT went through; filling the cache earlier could hand readers a
    // text that is then rolled back.
    if (outcome == UploadOutcome::Stored) cache_.stored(name, text);
    return outcome;
}

std::optional<std::string> PostgresLevelStore::latestText(std::string_view name) {
    // Read once, so the lookup and the later offer go by the same answer. While nothing is
    // listening, the text comes straight from the database.
    const bool cached = listener_->listening();
    if (cached) {
        if (std::optional<std::string> text = cache_.find(name)) return text;
    }
    // Taken before the row is read. If it came after, an upload landing between the read and the
    // ticket would go unnoticed and the older text could be kept.
    const std::uint64_t ticket = cache_.ticket();
    Lease lease(*this);
    const Result r = (*lease).run(kLatestText, {name});
    if (PQntuples(r.get()) == 0) return std::nullopt;
    std::string text = cell(r, 0, 0);
    if (cached) cache_.offer(name, text, ticket);
    return text;
}

RegisterOutcome PostgresLevelStore::registerLevel(std::string_view name, std::string_view uname,
                                                  std::string_view emailid, std::int64_t nowUnix,
                                                  std::string_view ownerHash) {
    Lease lease(*this);
    Connection& c = *lease;
    RegisterOutcome outcome = RegisterOutcome::Recorded;
    transaction(c, [&] {
        const Result owner = c.run(kOwnerOf, {name});
        if (PQntuples(owner.get()) == 0) {
            outcome = RegisterOutcome::UnknownLevel;
            return false;
        }
        if (!mayRegister(cell(owner, 0, 0), ownerHash)) {
            outcome = RegisterOutcome::ForeignOwner;
            return false;
        }
        // Taken after the checks, so refused registrations do not queue for it, and held until the
        // transaction ends. Under PostgreSQL's default isolation the later UPDATE sees what the
        // previous holder committed, and so computes the next free place.
        c.run(kTakeListingLock);
        // Marks the latest revision, so that later uploads cannot prune the text that was
        // registered.
        c.run(kKeepRegistered, {name});
        const Result id =
            c.run(kInsertRegistration, {name, uname, emailid, std::to_string(nowUnix)});
        // The id of the registration row becomes listed_seq the first time. Registering again adds
        // a row to registrations and still reports Recorded, but the listing stays as it was.
        c.run(kListLevel, {cell(id, 0, 0), uname, name});
        return true;
    });
    return outcome;
}

std::vector<ListedLevel> PostgresLevelStore::listPage(std::int64_t page, int pageSize,
                                                      ListOrder order) {
    Lease lease(*this);
    // Pages count from 0: page 2 of size 10 passes 20. Both statements take the limit first and
    // the offset second, which lets them share this call.
    const Result r = (*lease).run(order == ListOrder::Top ? kListTop : kListPage,
                                  {std::to_string(pageSize), std::to_string(page * pageSize)});
    std::vector<ListedLevel> levels;
    for (int row = 0; row < PQntuples(r.get()); ++row) {
        levels.push_back(ListedLevel{cell(r, row, 0), cell(r, row, 1), std::stoll(cell(r, row, 2)),
                                     std::stoll(cell(r, row, 3))});
    }
    return levels;
}

std::vector<TopListKey> PostgresLevelStore::topPageStarts(int pageSize) {
    Lease lease(*this);
    // The size is raised to at least 1 because the statement takes a remainder by it, and a zero
    // would be a division error.
    const Result r = (*lease).run(kTopPageStarts, {std::to_string(std::max(1, pageSize))});
    std::vector<TopListKey> starts;
    for (int row = 0; row < PQntuples(r.get()); ++row) {
        starts.push_back(TopListKey{std::stoll(cell(r, row, 0)), std::stoll(cell(r, row, 1)),
                                    std::stoll(cell(r, row, 2))});
    }
    return starts;
}

// The key is compared by value, so the level it came from need not still be there: if that level
// has moved up since, the page begins with the first row that does not rank above the key.
std::vector<ListedLevel> PostgresLevelStore::topListFrom(const TopListKey& start, int pageSize) {
    Lease lease(*this);
    const Result r =
        (*lease).run(kTopListFrom, {std::to_string(pageSize), std::to_string(start.played),
                                    std::to_string(start.stars), std::to_string(start.listPos)});
    std::vector<ListedLevel> levels;
    for (int row = 0; row < PQntuples(r.get()); ++row) {
        levels.push_back(ListedLevel{cell(r, row, 0), cell(r, row, 1), std::stoll(cell(r, row, 2)),
                                     std::stoll(cell(r, row, 3))});
    }
    return levels;
}

std::optional<std::string> PostgresLevelStore::dailyLevel(std::int64_t day) {
    Lease lease(*this);
    Connection& c = *lease;
    const std::string dayText = std::to_string(day);
    std::optional<std::string> name;
    transaction(c, [&] {
        // A day's pick is stored once made, so the answer stays the same when more levels are
        // listed later in the day.
        Result pick = c.run(kDailyPick, {dayText});
        if (PQntuples(pick.get()) == 0) {
            const std::int64_t levels = count(c.run(kListedCount));
            // Nothing is stored while the list is empty, so the same day can still get its pick
            // once a level is listed.
            if (levels == 0) return false;
            const Result chosen = c.run(kListedAt, {std::to_string(dailyIndex(day, levels))});
            if (PQntuples(chosen.get()) == 0) return false;
            c.run(kInsertDaily, {dayText, cell(chosen, 0, 0)});
            // Another process may have picked first; its pick wins, read it back.
            pick = c.run(kDailyPick, {dayText});
        }
        if (PQntuples(pick.get()) == 1) name = cell(pick, 0, 0);
        return true;
    });
    return name;
}

RateOutcome PostgresLevelStore::rate(std::string_view name, std::string_view ownerHash, int stars) {
    Lease lease(*this);
    Connection& c = *lease;
    RateOutcome outcome = RateOutcome::Recorded;
    transaction(c, [&] {
        // Looked up first so that an unknown name gives its own outcome; the insert would
        // otherwise break the foreign key and throw.
        if (PQntuples(c.run(kLevelExists, {name}).get()) == 0) {
            outcome = RateOutcome::UnknownLevel;
            return false;
        }
        // An owner has one rating per level, so rating again replaces the earlier stars.
        c.run(kRate, {name, ownerHash, std::to_string(stars)});
        // Follows the rating in the same transaction, so the stored mean includes it: ratings of 4
        // and 5 average 4.5 and are stored as 5.
        c.run(kRefreshMean, {name});
        return true;
    });
    return outcome;
}

// A single UPDATE is atomic by itself, so no transaction is opened. False means that no level has
// this name.
bool PostgresLevelStore::countPlay(std::string_view name) {
    Lease lease(*this);
    Connection& c = *lease;
    return c.affected(c.run(kCountPlay, {name})) == 1;
}

bool PostgresLevelStore::healthy() {
    try {
        Lease lease(*this);
        Connection& c = *lease;
        // Writes instead of merely reading, so a database that answers queries but refuses writes
        // counts as unhealthy. The same row is overwritten each time, so repeated checks do not
        // grow the table.
        transaction(c, [&] {
            c.run(kHealthWrite, {std::to_string(std::time(nullptr))});
            return true;
        });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::int64_t PostgresLevelStore::revisionCount(std::string_view name) {
    Lease lease(*this);
    // An empty name asks for the revisions of all levels together.
    if (name.empty()) return count((*lease).run(kRevisionsAll));
    return count((*lease).run(kRevisionsOf, {name}));
}

std::int64_t PostgresLevelStore::registrationCount() {
    Lease lease(*this);
    return count((*lease).run(kRegistrations));
}

}  // namespace lr::levelserver
