#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "app/levelserver/latest_text_cache.h"
#include "app/levelserver/level_store.h"

struct sqlite3;

namespace lr::levelserver {

/// The default store: one SQLite file in write-ahead-log mode with full sync, so a commit
/// that returned survives a killed process and a power cut. Readers run in parallel on
/// pooled connections; writers are serialized in the process (SQLite has one writer anyway,
/// and queueing here beats spinning on SQLITE_BUSY).
///
/// One process at a time holds the file (an flock on it for the store's life): with every upload
/// passing through this store, the newest texts can be served from memory. Several processes share
/// a PostgreSQL store instead.
class SqliteLevelStore : public LevelStore {
public:
    /// Opens (creating if needed) the database file and its tables. Throws std::runtime_error
    /// with SQLite's message when the file cannot be opened or set up, and when another
    /// process holds the file.
    explicit SqliteLevelStore(const std::filesystem::path& file);
    ~SqliteLevelStore() override;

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

    class Connection;

private:
    class Lease;

    std::unique_ptr<Connection> open() const;

    // Idle connections, in stripes picked by thread: with one shared list, the fetch path
    // spent more time waiting on the list's mutex than in SQLite.
    static constexpr std::size_t kStripes = 16;
    struct Stripe {
        std::mutex mutex;
        std::vector<std::unique_ptr<Connection>> idle;
    };

    /// An exclusive flock on the database file, held for the store's life. Declared first so
    /// it is released last, after every connection has closed.
    class FileLock {
    public:
        explicit FileLock(const std::filesystem::path& file);
        ~FileLock();
        FileLock(const FileLock&) = delete;
        FileLock& operator=(const FileLock&) = delete;

    private:
        int fd_ = -1;
    };

    FileLock lock_;
    std::filesystem::path file_;
    std::array<Stripe, kStripes> stripes_;
    std::mutex writeMutex_;
    LatestTextCache cache_;
};

}  // namespace lr::levelserver
