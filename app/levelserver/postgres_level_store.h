#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/levelserver/latest_text_cache.h"
#include "app/levelserver/level_store.h"
#include "app/levelserver/postgres_upload_listener.h"

namespace lr::levelserver {

/// The same store on PostgreSQL, for when one machine is outgrown: several server processes
/// can share one database, since every rule (one owner per name, the list's fixed order, one
/// daily pick per day) is decided inside the database's transactions, not in the process.
/// Connections are pooled, each with every statement prepared once. Level texts are kept in
/// memory as on SQLite; every upload is announced to the other processes on the database
/// (NOTIFY), which drop their copy of that level, and a process that cannot hear the
/// announcements reads every text from the database.
class PostgresLevelStore : public LevelStore {
public:
    /// Connects with a libpq connection string or URI ("postgresql://user@host/db") and
    /// creates the tables if needed. Throws std::runtime_error with libpq's message.
    explicit PostgresLevelStore(std::string conninfo);
    ~PostgresLevelStore() override;

    UploadOutcome upload(std::string_view name, std::string_view ownerHash, std::string_view text,
                         std::int64_t nowUnix, std::int64_t maxOwnerBytes = 0) override;
    std::optional<std::string> latestText(std::string_view name) override;
    RegisterOutcome registerLevel(std::string_view name, std::string_view uname,
                                  std::string_view emailid, std::int64_t nowUnix,
                                  std::string_view ownerHash = {}) override;
    std::vector<ListedLevel> listPage(std::int64_t page, int pageSize,
                                      ListOrder order = ListOrder::Newest) override;
    std::vector<TopListKey> topPageStarts(int pageSize) override;
    std::vector<ListedLevel> topListFrom(const TopListKey& start, int pageSize) override;
    RateOutcome rate(std::string_view name, std::string_view ownerHash, int stars) override;
    std::optional<std::string> dailyLevel(std::int64_t day) override;
    bool countPlay(std::string_view name) override;
    bool healthy() override;
    std::int64_t revisionCount(std::string_view name) override;
    std::int64_t registrationCount() override;

    /// Whether uploads by other processes are heard now, so texts may be kept in memory.
    bool hearsOtherServers() const { return listener_->listening(); }

    class Connection;

private:
    class Lease;

    std::string conninfo_;
    std::mutex poolMutex_;
    std::vector<std::unique_ptr<Connection>> idle_;
    LatestTextCache cache_;
    // Last, so it stops first: its callbacks use the cache.
    std::unique_ptr<PostgresUploadListener> listener_;
};

}  // namespace lr::levelserver
