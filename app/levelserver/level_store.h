#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lr::levelserver {

/// One entry of the public level list.
struct ListedLevel {
    std::string uname;
    std::string levelname;
    std::int64_t played = 0;
    std::int64_t stars = 0;
};

/// Where a registered level stands in the top list, which is ordered by these three, largest
/// first; `listPos` (the level's place in the newest list) makes every key distinct.
struct TopListKey {
    std::int64_t played = 0;
    std::int64_t stars = 0;
    std::int64_t listPos = 0;
};

/// The orders the lists come in.
enum class ListOrder {
    Newest,  ///< newest first registration first
    Top,     ///< most plays first, then the best mean rating, then the newest
};

enum class RateOutcome {
    Recorded,      ///< the owner's rating of the level was set (replacing an earlier one)
    UnknownLevel,  ///< no upload of that name exists; nothing changed
};

enum class UploadOutcome {
    Stored,        ///< a new revision was committed
    ForeignOwner,  ///< the name belongs to another owner; nothing changed
    OwnerFull,     ///< the owner's stored texts would pass its storage cap; nothing changed
};

enum class RegisterOutcome {
    Recorded,      ///< the registration was committed
    UnknownLevel,  ///< no upload of that name exists; nothing changed
    ForeignOwner,  ///< the level was uploaded with another owner token; nothing changed
};

/// Revisions kept of each level besides the registered ones: older ones are pruned as new
/// ones come, so one owner re-uploading a name cannot fill the disk.
inline constexpr int kKeptRevisions = 20;

/// Owner hashes of uploads sent without a token start so (see anonymousOwnerHash()).
inline constexpr std::string_view kAnonymousOwnerPrefix = "anon-";

/// Where levels, registrations and play counts are kept. Every call is one transaction that
/// is committed (durably) before it returns, so an answer sent after a call never promises
/// more than the database holds. Implementations are safe to call from many threads at once,
/// and several server processes may share one database where the backend allows it.
///
/// Names passed in are already checked and canonical; texts are already validated.
class LevelStore {
public:
    virtual ~LevelStore() = default;

    /// Adds a revision of `name`. The first upload of a name makes `ownerHash` its owner;
    /// later uploads must bring the same hash. Prunes the level's revisions to the newest
    /// kKeptRevisions plus every one that was current at a registration. Refuses (OwnerFull)
    /// when the owner's stored texts would then pass `maxOwnerBytes` (0: no cap; tokenless
    /// owners, one revision each, are not capped).
    virtual UploadOutcome upload(std::string_view name, std::string_view ownerHash,
                                 std::string_view text, std::int64_t nowUnix,
                                 std::int64_t maxOwnerBytes = 0) = 0;

    /// The newest revision's text.
    virtual std::optional<std::string> latestText(std::string_view name) = 0;

    /// Records a registration. The first registration of a level puts it in the list under
    /// that user name; later ones are recorded but keep the level's place and name, so the
    /// list's order stays fixed while clients page through it.
    ///
    /// A level uploaded with an owner token may be registered only by the same owner:
    /// `ownerHash` is the hash of the token the registration brought, empty when it brought
    /// none. Levels uploaded without a token may be registered by anyone. The revision current
    /// at a registration is kept from pruning.
    virtual RegisterOutcome registerLevel(std::string_view name, std::string_view uname,
                                          std::string_view emailid, std::int64_t nowUnix,
                                          std::string_view ownerHash = {}) = 0;

    /// Registered levels in `order`, `pageSize` per page, page 0 first. A level's `stars` is
    /// the rounded mean of its ratings, 0 while it has none.
    virtual std::vector<ListedLevel> listPage(std::int64_t page, int pageSize,
                                              ListOrder order = ListOrder::Newest) = 0;

    /// The top list's key of the first level of each page, `pageSize` levels a page, page 0
    /// first: one walk of the list, so that a page can then be read from its start (below)
    /// as quickly as the first.
    virtual std::vector<TopListKey> topPageStarts(int pageSize) = 0;
    /// Up to `pageSize` levels of the top list from the one at `start` on, or from where it
    /// stood when that level's key has changed since.
    virtual std::vector<ListedLevel> topListFrom(const TopListKey& start, int pageSize) = 0;

    /// Sets the rating (1 to 5, checked by the caller) that the owner of `ownerHash` gives a
    /// level; one rating per owner and level, a later one replaces the earlier.
    virtual RateOutcome rate(std::string_view name, std::string_view ownerHash, int stars) = 0;

    /// The level of UTC day `day` (days since 1970-01-01). The first call for a day picks one
    /// of the registered levels and records the pick, so every caller and every process
    /// sharing the database gets the same name all day. Nothing while no level is registered.
    virtual std::optional<std::string> dailyLevel(std::int64_t day) = 0;

    /// Adds one play to an uploaded level; false when there is no such level.
    virtual bool countPlay(std::string_view name) = 0;

    /// Whether the database takes a write now (one small committed row).
    virtual bool healthy() = 0;

    /// How many revisions are stored (of one name, or of all when empty). For tests, the
    /// benchmark and operators; not served over HTTP.
    virtual std::int64_t revisionCount(std::string_view name) = 0;
    virtual std::int64_t registrationCount() = 0;
};

/// Whether a registration bringing `presented` (a token's hash, or empty) may register a level
/// whose owner is `levelOwner`.
inline bool mayRegister(std::string_view levelOwner, std::string_view presented) {
    return levelOwner.starts_with(kAnonymousOwnerPrefix) || levelOwner == presented;
}

/// Which registered level is the daily one: a fixed mix of the day number, so the pick looks
/// random from day to day yet needs no shared random state between processes.
inline std::int64_t dailyIndex(std::int64_t day, std::int64_t levelCount) {
    auto x = static_cast<std::uint64_t>(day) + 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    x ^= x >> 31;
    return static_cast<std::int64_t>(x % static_cast<std::uint64_t>(levelCount));
}

}  // namespace lr::levelserver
