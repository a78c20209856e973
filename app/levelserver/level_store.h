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

enum class UploadOutcome {
    Stored,        ///< a new revision was committed
    ForeignOwner,  ///< the name belongs to another owner; nothing changed
};

enum class RegisterOutcome {
    Recorded,      ///< the registration was committed
    UnknownLevel,  ///< no upload of that name exists; nothing changed
};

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
    /// later uploads must bring the same hash.
    virtual UploadOutcome upload(std::string_view name, std::string_view ownerHash,
                                 std::string_view text, std::int64_t nowUnix) = 0;

    /// The newest revision's text.
    virtual std::optional<std::string> latestText(std::string_view name) = 0;

    /// Records a registration. The first registration of a level puts it in the list under
    /// that user name; later ones are recorded but keep the level's place and name, so the
    /// list's order stays fixed while clients page through it.
    virtual RegisterOutcome registerLevel(std::string_view name, std::string_view uname,
                                          std::string_view emailid, std::int64_t nowUnix) = 0;

    /// Registered levels, newest registration first, `pageSize` per page, page 0 first.
    virtual std::vector<ListedLevel> listPage(std::int64_t page, int pageSize) = 0;

    /// The level of UTC day `day` (days since 1970-01-01). The first call for a day picks one
    /// of the registered levels and records the pick, so every caller and every process
    /// sharing the database gets the same name all day. Nothing while no level is registered.
    virtual std::optional<std::string> dailyLevel(std::int64_t day) = 0;

    /// Adds one play to an uploaded level; false when there is no such level.
    virtual bool countPlay(std::string_view name) = 0;

    /// Whether the database answers.
    virtual bool healthy() = 0;

    /// How many revisions are stored (of one name, or of all when empty). For tests, the
    /// benchmark and operators; not served over HTTP.
    virtual std::int64_t revisionCount(std::string_view name) = 0;
    virtual std::int64_t registrationCount() = 0;
};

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
